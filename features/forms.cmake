# Small services for the program's windows: on top, cut to their controls,
# fonts.
add_library(ts_features_forms STATIC formhelpers.cpp)
target_include_directories(ts_features_forms PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_features_forms PUBLIC ts_platform_core)

ts_add_gtest(NAME features_forms_tests SOURCES tests/formhelpers_test.cpp LIBS ts_features_forms)

if(WIN32)
  add_library(ts_features_forms_win STATIC formhelpers_win.cpp)
  target_link_libraries(ts_features_forms_win PUBLIC ts_features_forms ts_platform_win winspool)

  ts_add_gtest(NAME features_forms_win_tests DESKTOP SOURCES tests/formhelpers_win_test.cpp
    LIBS ts_features_forms_win)
endif()
