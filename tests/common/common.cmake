# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

hpm_add_test(NAME common_helpers_test LABEL common
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/helpers_test.cpp ${CMAKE_CURRENT_LIST_DIR}/scramble_test.cpp
  LIBS hpm_common)
hpm_add_test(NAME common_widget_helpers_test LABEL common
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/widget_helpers_test.cpp ${PROJECT_SOURCE_DIR}/tests/support/QtTestApp.cpp
  LIBS hpm_common_qt)
