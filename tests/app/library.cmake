# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The profile library's window.
hpm_add_test(NAME app_library_window_test LABEL app
  SOURCES ${PROJECT_SOURCE_DIR}/tests/support/QtTestApp.cpp
          ${CMAKE_CURRENT_LIST_DIR}/library_window_test.cpp
  LIBS hpm_app Qt6::Test)
target_include_directories(app_library_window_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/settings)

# Not a test: renders the README's pictures of the library (see library_screenshot.cpp).
add_executable(library_screenshot ${CMAKE_CURRENT_LIST_DIR}/library_screenshot.cpp)
set_target_properties(library_screenshot PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_include_directories(library_screenshot PRIVATE ${PROJECT_SOURCE_DIR}/tests/sim)
target_link_libraries(library_screenshot PRIVATE hpm_app hpm_sim_process Qt6::Test)

# Not a test: renders the stage view full screen (see stage_screenshot.cpp).
add_executable(stage_screenshot ${CMAKE_CURRENT_LIST_DIR}/stage_screenshot.cpp)
set_target_properties(stage_screenshot PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(stage_screenshot PRIVATE hpm_app hpm_sim_process Qt6::Test)
add_dependencies(stage_screenshot harlowe-preamp-sim)
