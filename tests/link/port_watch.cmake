# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# How the port list learns of devices, and devices that may not be opened.
hpm_add_test(NAME link_port_watch_test LABEL link
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PortWatchTest.cpp ${CMAKE_CURRENT_LIST_DIR}/PtyPeer.h
          ${CMAKE_CURRENT_LIST_DIR}/NoAccess.h
  LIBS hpm_link Qt6::Test)
