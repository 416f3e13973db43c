# The profile menu commands. ProfileCommands.cpp is compiled in directly so that these
# tests do not wait for the rest of the main window to build.
hpm_add_test(NAME profile_commands_test LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/profile_commands_test.cpp
          ${PROJECT_SOURCE_DIR}/app/ProfileCommands.cpp
  LIBS hpm_settings hpm_common_qt Qt6::Widgets)
target_include_directories(profile_commands_test PRIVATE
  ${PROJECT_SOURCE_DIR}/app ${PROJECT_SOURCE_DIR}/tests/settings)
