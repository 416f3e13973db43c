# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The profile library's folder rules and the comparison of two profiles.
hpm_add_test(NAME library_store_test LABEL library
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/library_store_test.cpp
  LIBS hpm_library)
target_include_directories(library_store_test PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../settings)

hpm_add_test(NAME profile_compare_test LABEL library
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/profile_compare_test.cpp
  LIBS hpm_library)
target_include_directories(profile_compare_test PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../settings)

# Set lists in the library folder.
hpm_add_test(NAME setlist_test LABEL library
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/setlist_test.cpp
  LIBS hpm_library)
target_include_directories(setlist_test PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../settings)

# The history of what each store replaced, and the guard's bookkeeping of a store.
hpm_add_test(NAME store_history_test LABEL library
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/store_history_test.cpp
  LIBS hpm_library)
target_include_directories(store_history_test PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../settings)
