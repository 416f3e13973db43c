# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows build (scripts/build-windows.sh makes it in build-windows/) run under Wine
# against this build's simulator; skipped, with the reason, without Wine or that build.
set(HPM_WINDOWS_BUILD_DIR ${PROJECT_SOURCE_DIR}/build-windows CACHE PATH
  "The cross-built Windows programs and their installer, for the test under Wine")
add_test(NAME windows_wine_test
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/wine_test.sh ${CMAKE_BINARY_DIR}/bin
          ${HPM_WINDOWS_BUILD_DIR} ${CMAKE_BINARY_DIR}/wine-test)
set_tests_properties(windows_wine_test PROPERTIES LABELS windows TIMEOUT 1200
  SKIP_RETURN_CODE 77 RUN_SERIAL TRUE)
