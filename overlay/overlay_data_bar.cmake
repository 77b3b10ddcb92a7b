# The overlay's data bar: what it paints as portable code over a canvas
# (tested natively with a recording canvas), and on Windows the picture box
# that paints it with the colour schemes' pictures, drawn at build time.
# (This file sorts after overlay.cmake, whose Win32 library it extends.)
add_library(ts_overlay_data_bar STATIC data_bar.cpp)
target_include_directories(ts_overlay_data_bar PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_overlay_data_bar PUBLIC ts_overlay_core ts_engine_analysis ts_engine_core ts_platform_core)

ts_add_gtest(NAME overlay_data_bar_tests
  SOURCES tests/data_bar_test.cpp
  LIBS ts_overlay_data_bar)

if(WIN32)
  set(ts_scheme_art_dir ${CMAKE_CURRENT_BINARY_DIR}/scheme_art)
  set(ts_scheme_art_files)
  foreach(kind topbar splash databar here odds outs potodds tophands)
    foreach(scheme 0 1 2)
      list(APPEND ts_scheme_art_files ${ts_scheme_art_dir}/${kind}${scheme}.bmp)
    endforeach()
  endforeach()
  list(APPEND ts_scheme_art_files ${ts_scheme_art_dir}/suits.bmp ${ts_scheme_art_dir}/vs0.bmp
    ${ts_scheme_art_dir}/vs1.bmp ${ts_scheme_art_dir}/vs2.bmp)
  add_custom_command(
    OUTPUT ${ts_scheme_art_files}
    COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/art/make_scheme_art.py ${ts_scheme_art_dir}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/art/make_scheme_art.py ${PROJECT_SOURCE_DIR}/features/art/make_offer_art.py
    COMMENT "Drawing the colour schemes' pictures")
  configure_file(scheme_art.rc ${ts_scheme_art_dir}/scheme_art.rc @ONLY)
  set_source_files_properties(${ts_scheme_art_dir}/scheme_art.rc PROPERTIES
    OBJECT_DEPENDS "${ts_scheme_art_files}")
  add_library(ts_overlay_scheme_art OBJECT ${ts_scheme_art_dir}/scheme_art.rc)
  target_include_directories(ts_overlay_scheme_art PRIVATE ${PROJECT_SOURCE_DIR})

  target_sources(ts_overlay_win PRIVATE data_bar_win.cpp)
  target_link_libraries(ts_overlay_win PUBLIC ts_overlay_data_bar)
  # Resources must sit in the program itself, as the attach window's do.
  target_sources(ts_overlay_win INTERFACE $<TARGET_OBJECTS:ts_overlay_scheme_art>)
  add_dependencies(ts_overlay_win ts_overlay_scheme_art)

  ts_add_gtest(NAME overlay_data_bar_win_tests DESKTOP
    SOURCES tests/data_bar_win_test.cpp
    LIBS ts_overlay_win ts_tablesim_driver_win)
endif()
