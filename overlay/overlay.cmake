# The main program Tablesage: the start-up, attach and follow rules as
# portable code, the forms as a Win32 library the tests drive in-process, and
# the program itself as a thin entry over it.
add_library(ts_overlay_core STATIC startup.cpp placement.cpp follow.cpp)
target_include_directories(ts_overlay_core PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_overlay_core PUBLIC ts_services_command_word ts_services_web ts_services_core
  ts_reading_core ts_platform_core)

ts_add_gtest(NAME overlay_core_tests
  SOURCES tests/startup_test.cpp tests/placement_follow_test.cpp
  LIBS ts_overlay_core)
