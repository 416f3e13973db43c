# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

hpm_add_test(NAME dialogs_qdialog_test LABEL dialogs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/qdialog_test.cpp ${PROJECT_SOURCE_DIR}/tests/support/QtTestApp.cpp
  LIBS hpm_dialogs Qt6::Test)
hpm_add_test(NAME dialogs_response_test LABEL dialogs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/response_test.cpp ${PROJECT_SOURCE_DIR}/tests/support/QtTestApp.cpp
  LIBS hpm_dialogs Qt6::Test)
# Not a test: renders pictures of the dialog and of response plots (see the source).
add_executable(qdialog_screenshot ${CMAKE_CURRENT_LIST_DIR}/qdialog_screenshot.cpp)
set_target_properties(qdialog_screenshot PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(qdialog_screenshot PRIVATE hpm_dialogs hpm_process Qt6::Test)
# Not a test: renders pictures of the editors against a simulated preamp (see the source).
add_executable(editor_screenshot ${CMAKE_CURRENT_LIST_DIR}/editor_screenshot.cpp)
set_target_properties(editor_screenshot PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(editor_screenshot PRIVATE hpm_dialogs hpm_sim_process hpm_process Qt6::Test)
