# The overlay's options: the settings reader and the option handlers as
# portable code, and on Windows the two drop-down panels of the overlay window over them
# (compiled into the forms' library, which loads them with the overlay).
add_library(ts_overlay_options STATIC option_settings.cpp)
target_include_directories(ts_overlay_options PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_overlay_options PUBLIC ts_engine_core ts_platform_core)

ts_add_gtest(NAME overlay_options_tests
  SOURCES tests/option_settings_test.cpp
  LIBS ts_overlay_options)

if(WIN32)
  target_sources(ts_overlay_win PRIVATE menus_win.cpp)
  target_link_libraries(ts_overlay_win PUBLIC ts_overlay_options)

  ts_add_gtest(NAME overlay_menus_win_tests DESKTOP
    SOURCES tests/menus_win_test.cpp
    LIBS ts_overlay_win)
endif()
