# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Serial-port access: the driver button's flow and the Linux step, and the window's word
# on a device that may not be opened.
hpm_add_test(NAME app_serial_access_test LABEL app
  SOURCES ${PROJECT_SOURCE_DIR}/tests/support/QtTestApp.cpp
          ${CMAKE_CURRENT_LIST_DIR}/main_window_support.h
          ${CMAKE_CURRENT_LIST_DIR}/driver_install_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/port_access_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/stop_signal_test.cpp
  LIBS hpm_app Qt6::Test)
target_include_directories(app_serial_access_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/link)
# The stop-signal test starts the window itself.
add_dependencies(app_serial_access_test harlowe-preamp-manager)

# Not a test: renders docs/screenshot-permission-denied.png (see port_access_screenshot.cpp).
add_executable(port_access_screenshot ${CMAKE_CURRENT_LIST_DIR}/port_access_screenshot.cpp)
set_target_properties(port_access_screenshot PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_include_directories(port_access_screenshot PRIVATE ${PROJECT_SOURCE_DIR}/tests/link)
target_link_libraries(port_access_screenshot PRIVATE hpm_app hpm_test_support Qt6::Test)

# The root helper itself, against a copy of /etc in a private mount namespace.
add_test(NAME app_serial_access_helper_test
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/serial_access_helper_test.sh ${CMAKE_BINARY_DIR}/bin/Driver)
set_tests_properties(app_serial_access_helper_test PROPERTIES LABELS app TIMEOUT 120
  SKIP_RETURN_CODE 77)
