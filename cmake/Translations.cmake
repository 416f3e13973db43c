# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's languages: translations/harlowe-preamp_<code>.ts in the repository,
# compiled by lrelease into .qm files that are built into the programs (resource folder
# :/i18n). lupdate and lrelease come from Debian's qt6-l10n-tools, which carries the
# tools without the CMake package of qt6-tools-dev, so they are called here directly.
#
#   cmake --build build --target update_translations
#
# brings every .ts file up to date with the sources (new strings arrive unfinished;
# strings gone from the sources are dropped); translate them in Qt Linguist or by hand,
# then the translations test (translations_test) passes again.

# A language is listed here once its .ts file is complete.
set(HPM_LANGUAGES de es fr ja)
# The folders whose strings a person reads (each searched with its subfolders).
set(HPM_TRANSLATED_FOLDERS app dialogs library settings session link cli profile common midi)

set(HPM_TS_DIR ${PROJECT_SOURCE_DIR}/translations)
set(HPM_TS_FILES)
foreach(lang ${HPM_LANGUAGES})
  list(APPEND HPM_TS_FILES ${HPM_TS_DIR}/harlowe-preamp_${lang}.ts)
endforeach()

find_program(HPM_LUPDATE lupdate HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin
  NO_DEFAULT_PATH)
find_program(HPM_LRELEASE lrelease HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin
  NO_DEFAULT_PATH)
if(NOT HPM_LUPDATE OR NOT HPM_LRELEASE)
  message(FATAL_ERROR "lupdate and lrelease not found: install qt6-l10n-tools (scripts/install-deps.sh)")
endif()

# The lupdate command line over the translated folders, writing the .ts files given.
# -locations none: a line moved in a source file changes no .ts file.
function(hpm_lupdate_command out)
  set(folders)
  foreach(f ${HPM_TRANSLATED_FOLDERS})
    list(APPEND folders ${PROJECT_SOURCE_DIR}/${f})
  endforeach()
  set(${out} ${HPM_LUPDATE} -silent -locations none -extensions cpp,h -I ${PROJECT_SOURCE_DIR} ${folders} ${ARGN}
    PARENT_SCOPE)
endfunction()

hpm_lupdate_command(update_cmd -no-obsolete -ts ${HPM_TS_FILES})
add_custom_target(update_translations
  COMMAND ${update_cmd}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Updating translations/*.ts from the sources"
  VERBATIM)

# Compiles the .ts files into .qm files and builds them into target's resources.
function(hpm_embed_translations target)
  set(qm_files)
  foreach(lang ${HPM_LANGUAGES})
    set(ts ${HPM_TS_DIR}/harlowe-preamp_${lang}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/harlowe-preamp_${lang}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/i18n
      COMMAND ${HPM_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      VERBATIM)
    list(APPEND qm_files ${qm})
  endforeach()
  set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
  qt_add_resources(${target} hpm_translations
    PREFIX /i18n
    BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n
    FILES ${qm_files})
endfunction()
