# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Numbers shown in the locale's marks, and typed in them.
hpm_add_test(NAME app_locale_numbers_test LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/locale_numbers_test.cpp
          ${PROJECT_SOURCE_DIR}/tests/support/QtTestApp.cpp
  LIBS hpm_app Qt6::Test)
