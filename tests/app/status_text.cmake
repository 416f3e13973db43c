# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

hpm_add_test(NAME app_status_text_test LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/status_text_test.cpp
  LIBS hpm_app)
