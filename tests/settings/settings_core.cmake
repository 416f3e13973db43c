# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The settings record, the command/reply parser and the command builders: no widget,
# port or QApplication needed.
hpm_add_test(NAME settings_parser_test LABEL settings
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/parser_test.cpp
  LIBS hpm_settings)
hpm_add_test(NAME settings_builders_test LABEL settings
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/builders_test.cpp
  LIBS hpm_settings)
# Bound controls following Received: needs widgets and so one QApplication.
hpm_add_test(NAME settings_parser_controls_test LABEL settings
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/parser_controls_test.cpp
          ${PROJECT_SOURCE_DIR}/tests/support/QtTestApp.cpp
  LIBS hpm_binding)
# What Received reports for the bound controls, seen without any widget.
hpm_add_test(NAME settings_control_sink_test LABEL settings
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/control_sink_test.cpp
  LIBS hpm_settings)
