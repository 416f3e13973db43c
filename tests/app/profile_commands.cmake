# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The profile menu commands.
hpm_add_test(NAME profile_commands_test LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/profile_commands_test.cpp
  LIBS hpm_app)
target_include_directories(profile_commands_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/settings)
