# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Right to left, the plate and the response plots stand as left to right.
hpm_add_test(NAME app_right_to_left_test LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/right_to_left_test.cpp
          ${PROJECT_SOURCE_DIR}/tests/support/QtTestApp.cpp
  LIBS hpm_app)
