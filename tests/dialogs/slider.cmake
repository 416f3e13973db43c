# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

hpm_add_test(NAME dialogs_slider_test LABEL dialogs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/slider_test.cpp ${PROJECT_SOURCE_DIR}/tests/support/QtTestApp.cpp
  LIBS hpm_dialogs Qt6::Test)
