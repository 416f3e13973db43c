# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Profile files: the byte layout and signatures, and SaveAs / Load / LoadFactory.
hpm_add_test(NAME profile_format_test LABEL settings
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/profile_format_test.cpp
  LIBS hpm_settings)
target_include_directories(profile_format_test PRIVATE ${CMAKE_CURRENT_LIST_DIR})

hpm_add_test(NAME profile_ops_test LABEL settings
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/profile_ops_test.cpp
  LIBS hpm_settings)
target_include_directories(profile_ops_test PRIVATE ${CMAKE_CURRENT_LIST_DIR})
