# Seat selection and the satellite windows: the button positions, the
# satellites' placement and the top-hands drawing as portable code; the
# satellites' controls, the forms' engine view and the seat handlers join the
# overlay's forms library.
add_library(ts_overlay_seats STATIC seat_selection.cpp top_hands.cpp)
target_include_directories(ts_overlay_seats PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_overlay_seats PUBLIC ts_engine_core ts_reading_windows ts_reading_core ts_platform_core)

ts_add_gtest(NAME overlay_seats_tests
  SOURCES tests/seat_selection_test.cpp tests/top_hands_test.cpp
  LIBS ts_overlay_seats)

if(WIN32)
  target_sources(ts_overlay_win PRIVATE satellites_win.cpp forms_view_win.cpp seat_selection_win.cpp)
  target_link_libraries(ts_overlay_win PUBLIC ts_overlay_seats ts_reading_cards_win)

  ts_add_gtest(NAME overlay_seats_win_tests DESKTOP
    SOURCES tests/seat_selection_win_test.cpp
    LIBS ts_overlay_win ts_tablesim_driver_win)
endif()

if(TARGET overlay_seats_win_tests)
  # One refresh scores through the scorer library beside the test.
  add_dependencies(overlay_seats_win_tests Corvlib)
endif()
