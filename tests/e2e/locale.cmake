# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The window and the command line under German, French, Japanese and C locales send and
# write the same bytes (the locales come from scripts/install-deps.sh).
hpm_add_test(NAME locale_e2e_test LABEL e2e TIMEOUT 900
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/locale_e2e_test.cpp
          ${PROJECT_SOURCE_DIR}/tests/support/QtTestApp.cpp
  LIBS hpm_app hpm_sim_process Qt6::Test)
add_dependencies(locale_e2e_test harlowe-preamp harlowe-preamp-sim)
# A machine without one of the locales shows the test as skipped, with the reason.
set_tests_properties(locale_e2e_test PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
