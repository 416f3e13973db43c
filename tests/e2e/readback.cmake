# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The read-back of both profiles over a pseudo-terminal, against the simulator program.
hpm_add_test(NAME readback_e2e_test LABEL e2e TIMEOUT 600
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/readback_e2e_test.cpp
  LIBS hpm_session hpm_sim_process)
add_dependencies(readback_e2e_test harlowe-preamp-sim)

# The same with the real main window in place of a recording one.
hpm_add_test(NAME readback_window_e2e_test LABEL e2e TIMEOUT 300
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/readback_window_test.cpp
  LIBS hpm_app hpm_sim_process)
add_dependencies(readback_window_e2e_test harlowe-preamp-sim)
