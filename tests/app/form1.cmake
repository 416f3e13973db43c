# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The main window.
hpm_add_test(NAME app_form1_test LABEL app TIMEOUT 300
  SOURCES ${PROJECT_SOURCE_DIR}/tests/support/QtTestApp.cpp
          ${CMAKE_CURRENT_LIST_DIR}/form1_support.h
          ${CMAKE_CURRENT_LIST_DIR}/form1_window_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/form1_mouse_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/form1_link_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/form1_instance_test.cpp
  LIBS hpm_app Qt6::Test)
target_include_directories(app_form1_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/link)
# The single-instance test starts the program itself.
add_dependencies(app_form1_test harlowe-preamp-manager)

# Not a test: renders the README's pictures (see form1_screenshot.cpp).
add_executable(form1_screenshot ${CMAKE_CURRENT_LIST_DIR}/form1_screenshot.cpp)
set_target_properties(form1_screenshot PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(form1_screenshot PRIVATE hpm_app hpm_sim_process Qt6::Test)

# The window's tool tips on a screen as wide as a desktop's (the test sets its own screen).
hpm_add_test(NAME app_form1_tooltip_test LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/form1_tooltip_test.cpp ${CMAKE_CURRENT_LIST_DIR}/form1_support.h
  LIBS hpm_app Qt6::Test)
target_include_directories(app_form1_tooltip_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/link)
