# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

hpm_add_test(NAME sim_preamp_test LABEL sim
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/preamp_sim_test.cpp
  LIBS hpm_sim_peer)
hpm_add_test(NAME sim_pty_test LABEL sim
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/pty_server_test.cpp ${CMAKE_CURRENT_LIST_DIR}/sim_process_test.cpp
  LIBS hpm_sim_process)
# The process test runs the real program.
add_dependencies(sim_pty_test harlowe-preamp-sim)
