# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

hpm_add_test(NAME dialogs_editor_test LABEL dialogs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/editor_volume_tone_test.cpp ${CMAKE_CURRENT_LIST_DIR}/editor_mix_curve_test.cpp ${CMAKE_CURRENT_LIST_DIR}/editor_history_test.cpp ${CMAKE_CURRENT_LIST_DIR}/apply_check_test.cpp
          ${PROJECT_SOURCE_DIR}/tests/support/QtTestApp.cpp
  LIBS hpm_dialogs hpm_sim_process Qt6::Test)
