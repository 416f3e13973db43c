# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The traffic view.
hpm_add_test(NAME app_traffic_test LABEL app
  SOURCES ${PROJECT_SOURCE_DIR}/tests/support/QtTestApp.cpp ${CMAKE_CURRENT_LIST_DIR}/traffic_test.cpp
  LIBS hpm_app Qt6::Test)
