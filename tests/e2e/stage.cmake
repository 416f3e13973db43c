# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Switching a set list's songs against the simulator program over a pseudo-terminal.
hpm_add_test(NAME stage_e2e_test LABEL e2e TIMEOUT 600
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/stage_e2e_test.cpp
  LIBS hpm_library hpm_link hpm_sim_process hpm_settings Qt6::Test)
target_include_directories(stage_e2e_test PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../settings)
add_dependencies(stage_e2e_test harlowe-preamp-sim)

# The stage view itself, driven by keys, against the simulator; with a kicked cable.
hpm_add_test(NAME stage_window_e2e_test LABEL e2e TIMEOUT 600
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/stage_window_e2e_test.cpp
  LIBS hpm_app hpm_sim_process Qt6::Test)
add_dependencies(stage_window_e2e_test harlowe-preamp-sim)
