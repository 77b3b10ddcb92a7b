# The card painter by itself: every room's ranks in its card styles, checked
# against the rank rectangles and read back with the room's templates.
if(WIN32 AND TS_TESTS)
  ts_add_gtest(NAME tablesim_card_paint_tests SOURCES tests/card_paint_win_test.cpp card_paint_win.cpp
    LIBS ts_tablesim_cards ts_reading_glyphs_win ts_platform_core gdi32 user32)
endif()
