# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The command-line companion: its pieces without a preamp, then the program itself
# against the simulator over pseudo-terminals.
hpm_add_test(NAME cli_profile_json_test LABEL cli
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/profile_json_test.cpp ${CMAKE_CURRENT_LIST_DIR}/json_edit.h
  LIBS hpm_cli)
target_include_directories(cli_profile_json_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/settings)
target_compile_definitions(cli_profile_json_test PRIVATE
  HPM_FUZZ_LOAD_SEEDS="${PROJECT_SOURCE_DIR}/tests/fuzz/seeds/fuzz_load")

hpm_add_test(NAME cli_profile_text_test LABEL cli
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/profile_text_test.cpp
  LIBS hpm_cli)
target_include_directories(cli_profile_text_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/settings)

hpm_add_test(NAME cli_options_test LABEL cli
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/options_test.cpp
  LIBS hpm_cli)

# The program against the simulator program, as a person or a script runs it.
hpm_add_test(NAME cli_e2e_test LABEL e2e TIMEOUT 900
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/cli_e2e_test.cpp ${CMAKE_CURRENT_LIST_DIR}/json_edit.h
  LIBS hpm_cli hpm_sim_process Qt6::SerialPort)
target_include_directories(cli_e2e_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/link)
target_compile_definitions(cli_e2e_test PRIVATE
  HPM_FUZZ_LOAD_SEEDS="${PROJECT_SOURCE_DIR}/tests/fuzz/seeds/fuzz_load")
add_dependencies(cli_e2e_test harlowe-preamp harlowe-preamp-sim)

# The program loads no Qt Widgets or Gui: it runs where no desktop is.
add_test(NAME cli_links_no_widgets
  COMMAND sh -c "ldd \"$1\" > ldd.txt && ! grep -E 'libQt6(Widgets|Gui)' ldd.txt" sh
          $<TARGET_FILE:harlowe-preamp>
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(cli_links_no_widgets PROPERTIES LABELS cli)

hpm_add_test(NAME cli_readback_audit_test LABEL cli
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/readback_audit_test.cpp
  LIBS hpm_cli)
target_include_directories(cli_readback_audit_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/settings)

# harlowe-preamp library and diff with library names, against the simulator program.
hpm_add_test(NAME cli_library_test LABEL e2e TIMEOUT 600
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/cli_library_test.cpp
  LIBS hpm_cli hpm_sim_process)
target_include_directories(cli_library_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/settings)
add_dependencies(cli_library_test harlowe-preamp harlowe-preamp-sim)
