# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

hpm_add_test(NAME link_serial_link_test LABEL link
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SerialLinkTest.cpp ${CMAKE_CURRENT_LIST_DIR}/FakeSerialPort.h
  LIBS hpm_link Qt6::Test)
hpm_add_test(NAME link_serial_port_test LABEL link
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/QtSerialPortSeamTest.cpp ${CMAKE_CURRENT_LIST_DIR}/PtyPeer.h
  LIBS hpm_link Qt6::Test)
# Windows' COM port names and their order (the Windows seam's portable part).
hpm_add_test(NAME link_com_ports_test LABEL link
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/com_ports_test.cpp
  LIBS hpm_link)
