# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# hpm_add_test(NAME <name> LABEL <layer> SOURCES ... LIBS ...)
# Registers one GoogleTest executable with CTest, headless, with its layer as label.
function(hpm_add_test)
  cmake_parse_arguments(T "" "NAME;LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Every test may use what tests/support shares (the wait, the recording session, ...).
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} hpm_test_support GTest::gtest GTest::gtest_main)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    LABELS ${T_LABEL}
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HPM_BIN_DIR=${CMAKE_BINARY_DIR}/bin;ASAN_OPTIONS=detect_leaks=0")
endfunction()

# The tests read the program's English, with its numbers in "." form: a player's LANGUAGE
# or locale must not change what they compare (a test of another language or locale
# chooses it itself). Called at the end of each
# folder's CMakeLists.txt, for the tests registered there.
function(hpm_tests_in_english)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(t ${tests})
    set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT "LANGUAGE=en;LC_ALL=C.UTF-8")
  endforeach()
endfunction()
