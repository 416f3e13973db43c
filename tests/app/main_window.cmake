# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The main window.
hpm_add_test(NAME app_main_window_test LABEL app TIMEOUT 300
  SOURCES ${PROJECT_SOURCE_DIR}/tests/support/QtTestApp.cpp
          ${CMAKE_CURRENT_LIST_DIR}/main_window_support.h
          ${CMAKE_CURRENT_LIST_DIR}/main_window_window_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/main_window_mouse_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/main_window_keyboard_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/level_meter_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/main_window_meters_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/main_window_link_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/main_window_instance_test.cpp
  LIBS hpm_app Qt6::Test)
target_include_directories(app_main_window_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/link)
# On a desktop's screen, where the plate shows at its full size (the offscreen platform's
# own screen is 800 by 600).
set_tests_properties(app_main_window_test PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/wide-screen.json;HPM_BIN_DIR=${CMAKE_BINARY_DIR}/bin;ASAN_OPTIONS=detect_leaks=0")
# The single-instance test starts the program itself.
add_dependencies(app_main_window_test harlowe-preamp-manager)

# Not a test: renders the README's pictures (see main_window_screenshot.cpp).
add_executable(main_window_screenshot ${CMAKE_CURRENT_LIST_DIR}/main_window_screenshot.cpp)
set_target_properties(main_window_screenshot PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(main_window_screenshot PRIVATE hpm_app hpm_sim_process Qt6::Test)

# The window's tool tips on a screen as wide as a desktop's (the test sets its own screen).
hpm_add_test(NAME app_main_window_tooltip_test LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main_window_tooltip_test.cpp ${CMAKE_CURRENT_LIST_DIR}/main_window_support.h
  LIBS hpm_app Qt6::Test)
target_include_directories(app_main_window_tooltip_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/link)

# The window on a laptop's screen and on a 1920 by 1080 screen at 150 %.
hpm_add_test(NAME app_main_window_screens_test LABEL app
  SOURCES ${PROJECT_SOURCE_DIR}/tests/support/QtTestApp.cpp
          ${CMAKE_CURRENT_LIST_DIR}/main_window_support.h
          ${CMAKE_CURRENT_LIST_DIR}/main_window_screens_test.cpp
  LIBS hpm_app Qt6::Test)
target_include_directories(app_main_window_screens_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/link)
set_tests_properties(app_main_window_screens_test PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/laptop-screens.json;ASAN_OPTIONS=detect_leaks=0")

# Not a test: renders the waiting window's demo offer and the About box (see
# about_screenshot.cpp).
add_executable(about_screenshot ${CMAKE_CURRENT_LIST_DIR}/about_screenshot.cpp)
set_target_properties(about_screenshot PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(about_screenshot PRIVATE hpm_app Qt6::Test)
target_compile_definitions(about_screenshot PRIVATE HPM_VERSION="${PROJECT_VERSION}")
