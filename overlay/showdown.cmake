# The showdown display: the portable computation of the labels over the seats
# (tested natively) and the overlay form's placing of them.
add_library(ts_overlay_showdown STATIC showdown.cpp)
target_include_directories(ts_overlay_showdown PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_overlay_showdown PUBLIC ts_engine_analysis ts_engine_core ts_reading_cards ts_reading_windows ts_reading_core)

ts_add_gtest(NAME overlay_showdown_tests SOURCES tests/showdown_test.cpp LIBS ts_overlay_showdown)


if(WIN32)
  target_sources(ts_overlay_win PRIVATE showdown_win.cpp)
  target_link_libraries(ts_overlay_win PUBLIC ts_overlay_showdown)
endif()
