# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every shipped language is complete: no string of the sources missing from its .ts file,
# none left unfinished, none kept that the sources no longer have.
add_test(NAME translations_test
  COMMAND ${CMAKE_COMMAND} -DLUPDATE=${HPM_LUPDATE} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
          -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/translations_test
          "-DFOLDERS=${HPM_TRANSLATED_FOLDERS}" "-DTS_FILES=${HPM_TS_FILES}"
          -P ${CMAKE_CURRENT_LIST_DIR}/check_translations.cmake)
set_tests_properties(translations_test PROPERTIES LABELS translations TIMEOUT 120)

# The language chosen, the translators installed, and both programs answering in it.
hpm_add_test(NAME translations_language_test LABEL translations
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/language_test.cpp ${PROJECT_SOURCE_DIR}/tests/support/QtTestApp.cpp
  LIBS hpm_process Qt6::Widgets)
add_dependencies(translations_language_test harlowe-preamp harlowe-preamp-manager)

# The pseudo-language, for the tests only: every string of the sources bracketed, accented
# and 40 % longer (pseudo_ts.cpp), compiled by lrelease beside the tests.
add_executable(pseudo_ts ${CMAKE_CURRENT_LIST_DIR}/pseudo_ts.cpp)
target_link_libraries(pseudo_ts PRIVATE Qt6::Core)
set(hpm_pseudo_dir ${CMAKE_BINARY_DIR}/tests/pseudo)
set(hpm_translated_sources)
foreach(f ${HPM_TRANSLATED_FOLDERS})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${f}/*.cpp ${PROJECT_SOURCE_DIR}/${f}/*.h)
  list(APPEND hpm_translated_sources ${found})
endforeach()
hpm_lupdate_command(hpm_pseudo_lupdate -ts ${hpm_pseudo_dir}/source.ts)
add_custom_command(OUTPUT ${hpm_pseudo_dir}/hpm_pseudo.qm
  COMMAND ${CMAKE_COMMAND} -E make_directory ${hpm_pseudo_dir}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${hpm_pseudo_dir}/source.ts
  COMMAND ${hpm_pseudo_lupdate}
  COMMAND pseudo_ts ${hpm_pseudo_dir}/source.ts ${hpm_pseudo_dir}/pseudo.ts
  COMMAND ${HPM_LRELEASE} -silent ${hpm_pseudo_dir}/pseudo.ts -qm ${hpm_pseudo_dir}/hpm_pseudo.qm
  DEPENDS pseudo_ts ${hpm_translated_sources}
  VERBATIM)
add_custom_target(hpm_pseudo_qm DEPENDS ${hpm_pseudo_dir}/hpm_pseudo.qm)

# Every window and dialog in the pseudo-language and each shipped language, on a laptop's
# screen, and again at 150 %.
hpm_add_test(NAME translations_layout_walk_test LABEL translations TIMEOUT 300
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/layout_walk_test.cpp ${PROJECT_SOURCE_DIR}/tests/support/QtTestApp.cpp
  LIBS hpm_app Qt6::Test)
target_include_directories(translations_layout_walk_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/link)
target_compile_definitions(translations_layout_walk_test PRIVATE
  HPM_PSEUDO_QM="${hpm_pseudo_dir}/hpm_pseudo.qm")
add_dependencies(translations_layout_walk_test hpm_pseudo_qm)
set_tests_properties(translations_layout_walk_test PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/laptop-screen.json;ASAN_OPTIONS=detect_leaks=0")
add_test(NAME translations_layout_walk_scaled_test COMMAND translations_layout_walk_test)
set_tests_properties(translations_layout_walk_scaled_test PROPERTIES LABELS translations TIMEOUT 300
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/laptop-screen.json;QT_SCALE_FACTOR=1.5;ASAN_OPTIONS=detect_leaks=0")
# And laid out right to left.
add_test(NAME translations_layout_walk_reversed_test COMMAND translations_layout_walk_test)
set_tests_properties(translations_layout_walk_reversed_test PROPERTIES LABELS translations TIMEOUT 300
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/laptop-screen.json;HPM_REVERSE=1;ASAN_OPTIONS=detect_leaks=0")
