# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The menu entry is valid, and `cmake --install` lays out a desktop application.
add_test(NAME packaging_desktop_entry_test
  COMMAND sh -c "command -v desktop-file-validate >/dev/null || { echo 'skipped: no desktop-file-validate'; exit 77; }; desktop-file-validate \"$0\"; s=$?; [ $s -eq 0 ] && echo '1 passed, 0 failed' || echo '0 passed, 1 failed'; exit $s"
          ${PROJECT_SOURCE_DIR}/packaging/harlowe-preamp-manager.desktop)
add_test(NAME packaging_install_tree_test
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/install_tree_test.sh ${CMAKE_BINARY_DIR}
          ${HPM_DRIVER_DIR_FROM_BIN})
# --version, --help and wrong options of the window and the simulator; the README's
# Options block.
add_test(NAME packaging_programs_test
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/programs_test.sh ${PROJECT_SOURCE_DIR}
          ${CMAKE_BINARY_DIR}/bin ${PROJECT_VERSION})
# The bash completion of harlowe-preamp.
add_test(NAME packaging_completion_test
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/completion_test.sh
          ${PROJECT_SOURCE_DIR}/packaging/completion/harlowe-preamp)
# The Windows parts (the driver button, the serial-port seam), which no build here compiles
# yet: a syntax check
# with the MinGW-w64 compiler against the system's Qt headers, so that it cannot rot.
get_target_property(hpm_qt_core_includes Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
list(FILTER hpm_qt_core_includes INCLUDE REGEX "/QtCore$")
list(GET hpm_qt_core_includes 0 hpm_qt_core_headers)
get_filename_component(hpm_qt_headers ${hpm_qt_core_headers} DIRECTORY)
add_test(NAME packaging_windows_source_test
  COMMAND sh -c "command -v x86_64-w64-mingw32-g++-posix >/dev/null || { echo 'skipped: no x86_64-w64-mingw32-g++-posix'; exit 77; }; f=0; for src in app/DriverInstall_win.cpp link/Win32SerialSeam.cpp link/ComPorts.cpp; do x86_64-w64-mingw32-g++-posix -std=c++20 -fsyntax-only -Wall -Wextra -Werror -DQT_CORE_LIB -isystem \"$1\" -isystem \"$1/QtCore\" -I\"$2\" \"$2/$src\" || f=$((f+1)); done; echo \"$((3-f)) passed, $f failed\"; [ $f -eq 0 ]"
          sh ${hpm_qt_headers} ${PROJECT_SOURCE_DIR})
# Every file states its licence (REUSE): a header, or .reuse/dep5 for those that cannot.
add_test(NAME packaging_reuse_test
  COMMAND sh -c "command -v reuse >/dev/null || { echo 'skipped: no reuse'; exit 77; }; reuse --root \"$0\" lint; s=$?; [ $s -eq 0 ] && echo '1 passed, 0 failed' || echo '0 passed, 1 failed'; exit $s"
          ${PROJECT_SOURCE_DIR})
# The .deb packages, built with Debian's flags and judged by lintian (a build of its
# own without tests or sanitizers; see scripts/build-deb.sh).
add_test(NAME packaging_deb_test
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/deb_test.sh ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}
          ${PROJECT_VERSION})
set_tests_properties(packaging_desktop_entry_test packaging_install_tree_test
  packaging_programs_test packaging_completion_test packaging_windows_source_test
  packaging_reuse_test
  PROPERTIES LABELS packaging TIMEOUT 300 SKIP_RETURN_CODE 77)
set_tests_properties(packaging_deb_test PROPERTIES LABELS packaging TIMEOUT 3600
  SKIP_RETURN_CODE 77)
