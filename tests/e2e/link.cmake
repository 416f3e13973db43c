# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The link over real pseudo-terminals: a peer played by the test, and the simulator.
hpm_add_test(NAME link_pty_e2e_test LABEL e2e
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/link_pty_test.cpp
  LIBS hpm_link Qt6::Test)
target_include_directories(link_pty_e2e_test PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../link)
hpm_add_test(NAME link_sim_e2e_test LABEL e2e
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/link_sim_test.cpp
  LIBS hpm_link hpm_sim_process Qt6::Test)
add_dependencies(link_sim_e2e_test harlowe-preamp-sim)
