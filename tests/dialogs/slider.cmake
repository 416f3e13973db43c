hpm_add_test(NAME dialogs_slider_test LABEL dialogs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/slider_test.cpp ${CMAKE_CURRENT_LIST_DIR}/QtTestApp.cpp
  LIBS hpm_dialogs Qt6::Test)
