# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... "-DFOLDERS=app;dialogs;..."
#       "-DTS_FILES=a.ts;b.ts" -P check_translations.cmake
#
# Fails when a translation is not complete: lupdate is run over the sources into a copy of
# each .ts file, so that a string the sources gained arrives there unfinished and one they
# lost arrives vanished or obsolete; the copy must then hold neither, nor any entry left
# unfinished by hand. The files in the repository are never touched.
set(folders)
foreach(f ${FOLDERS})
  list(APPEND folders ${SOURCE_DIR}/${f})
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(failed 0)
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK_DIR}/${name})
  file(COPY_FILE ${ts} ${copy})
  execute_process(
    COMMAND ${LUPDATE} -silent -locations none -extensions cpp,h -I ${SOURCE_DIR} ${folders}
            -ts ${copy}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "${name}: lupdate failed (${status})")
    math(EXPR failed "${failed} + 1")
    continue()
  endif()
  file(READ ${copy} text)
  # One message a list item; "<message" also opens the numerus ones.
  string(REPLACE ";" "\\;" text "${text}")
  string(REPLACE "<message" ";<message" messages "${text}")
  set(bad 0)
  foreach(m IN LISTS messages)
    if(m MATCHES "type=\"(unfinished|vanished|obsolete)\"")
      set(kind ${CMAKE_MATCH_1})
      string(REGEX MATCH "<source>([^<]*)</source>" _ "${m}")
      string(SUBSTRING "${CMAKE_MATCH_1}" 0 70 shown)
      string(REPLACE "\n" "\\n" shown "${shown}")
      if(kind STREQUAL "unfinished")
        if(m MATCHES "<translation type=\"unfinished\">[ \n]*</translation>")
          set(kind "not translated")
        else()
          set(kind "marked unfinished")
        endif()
      elseif(kind STREQUAL "vanished" OR kind STREQUAL "obsolete")
        set(kind "no longer in the sources")
      endif()
      if(bad LESS 20)
        message("${name}: ${kind}: ${shown}")
      endif()
      math(EXPR bad "${bad} + 1")
    endif()
  endforeach()
  if(bad GREATER 0)
    message("${name}: ${bad} entries to finish; run `cmake --build <build> --target update_translations` and translate them")
    math(EXPR failed "${failed} + 1")
  endif()
endforeach()
list(LENGTH TS_FILES total)
math(EXPR passed "${total} - ${failed}")
message("${passed} passed, ${failed} failed")
if(failed GREATER 0)
  message(FATAL_ERROR "translations incomplete")
endif()
