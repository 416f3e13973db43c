# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The kept corpora of the fuzz targets, replayed in the test run: each target built with
# the normal compiler (and the sanitizers, when the build has them) as a program that
# feeds it every file of its seeds folder. libFuzzer itself is only needed to grow them
# (tests/fuzz/build.sh, run.sh, all.sh).
set(HPM_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})

function(hpm_add_fuzz_replay name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name}_replay ${HPM_FUZZ_DIR}/${name}.cpp ${HPM_FUZZ_DIR}/ReplayMain.cpp ${F_SOURCES})
  set_target_properties(${name}_replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name}_replay PRIVATE ${HPM_FUZZ_DIR})
  target_link_libraries(${name}_replay PRIVATE ${F_LIBS})
  add_test(NAME ${name}_replay COMMAND ${name}_replay ${HPM_FUZZ_DIR}/seeds/${name})
  set_tests_properties(${name}_replay PROPERTIES LABELS fuzz TIMEOUT 120
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
endfunction()

hpm_add_fuzz_replay(fuzz_received LIBS hpm_session hpm_settings)
hpm_add_fuzz_replay(fuzz_load LIBS hpm_session hpm_settings)
hpm_add_fuzz_replay(fuzz_json LIBS hpm_settings hpm_common_qt
  SOURCES ${PROJECT_SOURCE_DIR}/profile/ProfileJson.cpp ${PROJECT_SOURCE_DIR}/profile/ProfileJsonReader.cpp
          ${PROJECT_SOURCE_DIR}/profile/JsonTree.cpp)

hpm_add_fuzz_replay(fuzz_differential LIBS hpm_session hpm_settings hpm_sim_peer
  SOURCES ${HPM_FUZZ_DIR}/SetLineReadings.cpp)
hpm_add_fuzz_replay(fuzz_session LIBS hpm_session hpm_library hpm_sim_peer
  SOURCES ${PROJECT_SOURCE_DIR}/tests/support/ReadBackOracle.cpp)
target_include_directories(fuzz_session_replay PRIVATE ${PROJECT_SOURCE_DIR}/tests/support
  ${PROJECT_SOURCE_DIR}/tests/link)
hpm_add_fuzz_replay(fuzz_cli_options LIBS Qt6::Core
  SOURCES ${PROJECT_SOURCE_DIR}/cli/CliOptions.cpp ${PROJECT_SOURCE_DIR}/cli/CliWords.cpp)
target_include_directories(fuzz_cli_options_replay PRIVATE ${PROJECT_SOURCE_DIR})
hpm_add_fuzz_replay(fuzz_library LIBS hpm_library)
hpm_add_fuzz_replay(fuzz_setlist LIBS hpm_library)
hpm_add_fuzz_replay(fuzz_store_history LIBS hpm_library)
