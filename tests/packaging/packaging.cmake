# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The menu entry is valid, and `cmake --install` lays out a desktop application.
add_test(NAME packaging_desktop_entry_test
  COMMAND sh -c "command -v desktop-file-validate >/dev/null || { echo 'skipped: no desktop-file-validate'; exit 77; }; desktop-file-validate \"$0\"; s=$?; [ $s -eq 0 ] && echo '1 passed, 0 failed' || echo '0 passed, 1 failed'; exit $s"
          ${PROJECT_SOURCE_DIR}/packaging/harlowe-preamp-manager.desktop)
add_test(NAME packaging_install_tree_test
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/install_tree_test.sh ${CMAKE_BINARY_DIR}
          ${HPM_DRIVER_DIR_FROM_BIN})
set_tests_properties(packaging_desktop_entry_test packaging_install_tree_test PROPERTIES
  LABELS packaging TIMEOUT 300 SKIP_RETURN_CODE 77)
