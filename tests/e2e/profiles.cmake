# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Saving and loading profile files against the simulator program over a pseudo-terminal.
hpm_add_test(NAME profiles_e2e_test LABEL e2e TIMEOUT 600
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/profiles_e2e_test.cpp
  LIBS hpm_link hpm_sim_process hpm_settings Qt6::Test)
add_dependencies(profiles_e2e_test harlowe-preamp-sim)
