# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The editors for a screen reader and the keyboard, and on small screens.
hpm_add_test(NAME dialogs_access_test LABEL dialogs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/editor_access_test.cpp
          ${PROJECT_SOURCE_DIR}/tests/support/QtTestApp.cpp
  LIBS hpm_dialogs hpm_sim_process Qt6::Test)
