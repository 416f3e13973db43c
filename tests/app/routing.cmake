# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

hpm_add_test(NAME app_router_test LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/router_lines_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/router_readback_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/router_fakes.h
  LIBS hpm_app)
hpm_add_test(NAME app_readback_list_test LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/readback_list_test.cpp
  LIBS hpm_app)

# The read-back through the real link and routing, the simulator's preamp on a fake port.
hpm_add_test(NAME app_router_link_test LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/router_link_test.cpp
  LIBS hpm_app hpm_sim)
