# Amount glyph classifier: signature tables (embedded data) and the classifier.
set(ts_amount_sig_files
  ${CMAKE_CURRENT_SOURCE_DIR}/amount_signatures_given.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/amount_signatures_generated.txt)
set(TS_AMOUNT_SIGNATURE_TEXT "")
foreach(ts_f IN LISTS ts_amount_sig_files)
  file(READ ${ts_f} ts_t)
  string(APPEND TS_AMOUNT_SIGNATURE_TEXT "${ts_t}\n")
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ts_amount_sig_files})
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/amount_signatures_data.cpp.in
  ${CMAKE_CURRENT_BINARY_DIR}/amount_signatures_data.cpp @ONLY)

add_library(ts_reading_amount STATIC
  amount_glyphs.cpp amount_signatures.cpp ${CMAKE_CURRENT_BINARY_DIR}/amount_signatures_data.cpp)
target_include_directories(ts_reading_amount PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_reading_amount PUBLIC ts_reading_core)

ts_add_gtest(NAME reading_amount_tests
  SOURCES tests/amount_glyphs_test.cpp tests/amount_signatures_test.cpp tests/amount_ocr_test.cpp
  LIBS ts_reading_amount)

if(WIN32)
  # Under Wine: the simulated client's own renderings are read back.
  ts_add_gtest(NAME reading_amount_win_tests SOURCES tests/amount_glyphs_win_test.cpp
    LIBS ts_reading_amount ts_reading_win gdi32 user32)
endif()
