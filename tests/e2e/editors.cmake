# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The editor dialogs opened from the real main window, against a simulated preamp.
hpm_add_test(NAME editors_e2e_test LABEL e2e TIMEOUT 300
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/editors_e2e_test.cpp
  LIBS hpm_app hpm_sim_process Qt6::Test)
