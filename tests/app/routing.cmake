# The routing and the read-back list on their own, so that these tests do not wait for
# the rest of the window to build.
add_library(hpm_routing_under_test STATIC
  ${PROJECT_SOURCE_DIR}/app/MessageRouter.cpp ${PROJECT_SOURCE_DIR}/app/MessageRouter.h
  ${PROJECT_SOURCE_DIR}/app/ReadBack.cpp ${PROJECT_SOURCE_DIR}/app/ReadBack.h
  ${PROJECT_SOURCE_DIR}/app/MainView.h)
target_include_directories(hpm_routing_under_test PUBLIC ${PROJECT_SOURCE_DIR}/app)
target_link_libraries(hpm_routing_under_test PUBLIC hpm_settings hpm_link hpm_common_qt hpm_common)

hpm_add_test(NAME app_router_test LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/router_lines_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/router_readback_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/router_fakes.h
  LIBS hpm_routing_under_test)
hpm_add_test(NAME app_readback_list_test LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/readback_list_test.cpp
  LIBS hpm_routing_under_test)
