# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every way of storing keeps what the preamp held first: the window's connection and the
# command line against the simulator program over a pseudo-terminal.
hpm_add_test(NAME store_history_e2e_test LABEL e2e TIMEOUT 900
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/store_history_e2e_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/QtTestApp.cpp
  LIBS hpm_cli hpm_library hpm_session hpm_dialogs hpm_link hpm_sim_process hpm_settings Qt6::Test)
add_dependencies(store_history_e2e_test harlowe-preamp-sim harlowe-preamp)
