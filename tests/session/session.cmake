# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The message routing and its read-back, told through signals to a recording view.
hpm_add_test(NAME session_router_test LABEL session
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/router_lines_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/router_readback_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/readback_end_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/router_fakes.h
  LIBS hpm_session)
target_include_directories(session_router_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/settings)
hpm_add_test(NAME session_readback_list_test LABEL session
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/readback_list_test.cpp
  LIBS hpm_session)

# The read-back through a whole preamp connection, the simulator's preamp on a fake port.
hpm_add_test(NAME session_connection_test LABEL session
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/router_link_test.cpp
  LIBS hpm_session hpm_sim_peer)
