# The first word of a program's command line (main program and watcher).
add_library(ts_services_command_word STATIC command_word.cpp)
target_include_directories(ts_services_command_word PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_services_command_word PUBLIC ts_platform_core)

ts_add_gtest(NAME services_command_word_tests SOURCES tests/command_word_test.cpp
  LIBS ts_services_command_word)
