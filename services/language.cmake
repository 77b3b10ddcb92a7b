# The user-interface text table (portable).
add_library(ts_services_language STATIC language.cpp)
target_include_directories(ts_services_language PUBLIC ${PROJECT_SOURCE_DIR})

ts_add_gtest(NAME services_language_tests SOURCES tests/language_test.cpp LIBS ts_services_language)
