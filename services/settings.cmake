# Registry, ini, settings, file and path services.
add_library(ts_services_core STATIC registry.cpp files.cpp)
target_link_libraries(ts_services_core PUBLIC ts_platform_core)

ts_add_gtest(NAME services_core_tests SOURCES tests/registry_test.cpp tests/files_test.cpp
  LIBS ts_services_core)

if(WIN32)
  add_library(ts_services_win STATIC registry_win.cpp files_win.cpp)
  target_link_libraries(ts_services_win PUBLIC ts_services_core ts_platform_win advapi32 winspool)

  ts_add_gtest(NAME services_win_tests
    SOURCES tests/registry_win_test.cpp tests/files_win_test.cpp
    LIBS ts_services_win)
endif()
