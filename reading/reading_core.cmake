# Table reading, part 1: room catalogue, pixels and colour metrics, capture,
# glyph recognition and templates, amount parser, table names.
add_library(ts_reading_core STATIC
  rooms.cpp colour.cpp pixel_source.cpp table_pixels.cpp simfonts.cpp
  ocr.cpp glyph_templates.cpp glyph_data.cpp parse_amount.cpp table_name.cpp)
target_include_directories(ts_reading_core PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_reading_core PUBLIC ts_platform_core)

ts_add_gtest(NAME reading_core_tests
  SOURCES tests/rooms_test.cpp tests/colour_test.cpp tests/table_pixels_test.cpp
  tests/ocr_test.cpp tests/parse_amount_test.cpp tests/table_name_test.cpp
  tests/glyph_templates_test.cpp
  LIBS ts_reading_core)

if(WIN32)
  add_library(ts_reading_win STATIC pixels_win.cpp ocr_win.cpp glyph_render_win.cpp simfonts_win.cpp)
  target_link_libraries(ts_reading_win PUBLIC ts_reading_core gdi32 user32)
endif()

if(WIN32 AND TS_TESTS)
  add_executable(reading_test_painter WIN32 tests/test_painter_win.cpp)
  target_link_options(reading_test_painter PRIVATE -municode)
  target_link_libraries(reading_test_painter PRIVATE user32 gdi32)
  target_include_directories(reading_test_painter PRIVATE ${PROJECT_SOURCE_DIR})
  ts_add_gtest(NAME reading_win_tests DESKTOP SOURCES tests/pixels_win_test.cpp tests/glyph_roundtrip_win_test.cpp
    LIBS ts_reading_win ts_reading_amounts)
  add_dependencies(reading_win_tests reading_test_painter)
endif()
