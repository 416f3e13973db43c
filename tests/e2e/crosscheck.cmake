# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's settings model and the simulator take the same "set " lines; the two
# readings are then compared field by field through the program's read-back list.
hpm_add_test(NAME crosscheck_e2e_test LABEL e2e
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/crosscheck_store_test.cpp
  LIBS hpm_session hpm_sim_peer)
