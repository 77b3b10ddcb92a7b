# The main program Tablesage: the start-up, attach and follow rules as
# portable code, the forms as a Win32 library the tests drive in-process, and
# the program itself as a thin entry over it.
add_library(ts_overlay_core STATIC startup.cpp placement.cpp follow.cpp)
target_include_directories(ts_overlay_core PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_overlay_core PUBLIC ts_services_command_word ts_features_web ts_services_core ts_features_forms
  ts_reading_core ts_platform_core)

ts_add_gtest(NAME overlay_core_tests
  SOURCES tests/startup_test.cpp tests/placement_follow_test.cpp
  LIBS ts_overlay_core)

if(WIN32)
  # The attach window's pictures, drawn at build time (its hand pointer is
  # the offer window's).
  # Resources must sit in the program itself, so every program that links the
  # forms compiles them in.
  set(ts_overlay_art_dir ${CMAKE_CURRENT_BINARY_DIR}/attach_art)
  set(ts_overlay_art_files ${ts_overlay_art_dir}/back.bmp ${ts_overlay_art_dir}/attach0.bmp
    ${ts_overlay_art_dir}/attach1.bmp)
  add_custom_command(
    OUTPUT ${ts_overlay_art_files}
    COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/art/make_attach_art.py ${ts_overlay_art_dir}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/art/make_attach_art.py ${PROJECT_SOURCE_DIR}/features/art/make_offer_art.py
    COMMENT "Drawing the attach window's pictures")
  configure_file(tablesage.rc ${ts_overlay_art_dir}/tablesage_art.rc @ONLY)
  set_source_files_properties(${ts_overlay_art_dir}/tablesage_art.rc PROPERTIES
    OBJECT_DEPENDS "${ts_overlay_art_files}")
  add_library(ts_overlay_art OBJECT ${ts_overlay_art_dir}/tablesage_art.rc)
  target_include_directories(ts_overlay_art PRIVATE ${PROJECT_SOURCE_DIR})

  add_library(ts_overlay_win STATIC overlay_window_win.cpp follow_win.cpp attach_window_win.cpp call_url_window_win.cpp
    held_table_win.cpp overlay_program_win.cpp debug_settings_win.cpp)
  target_link_libraries(ts_overlay_win PUBLIC ts_reading_win ts_overlay_core ts_engine_analysis ts_engine_core
    ts_reading_identify_win ts_reading_tooltips_win ts_reading_windows_win ts_reading_glyphs_win ts_features_web_win
    ts_services_win ts_features_forms_win ts_services_language ts_platform_win ts_scorer_loader user32 gdi32)
  target_sources(ts_overlay_win INTERFACE $<TARGET_OBJECTS:ts_overlay_art>)
  add_dependencies(ts_overlay_win ts_overlay_art)

  add_executable(Tablesage WIN32 tablesage_win.cpp version.rc $<TARGET_OBJECTS:ts_platform_manifest>)
  target_include_directories(Tablesage PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_options(Tablesage PRIVATE -municode)
  target_link_libraries(Tablesage PRIVATE ts_overlay_win)
  # Corvlib.dll is loaded from the program's folder.
  add_dependencies(Tablesage Corvlib)
endif()

if(WIN32 AND TS_TESTS)
  # The program as a process, beside the web tests' HTTP fixture server.
  add_executable(overlay_exe_win_tests tests/tablesage_exe_win_test.cpp
    ${PROJECT_SOURCE_DIR}/features/tests/web_win_fixture.cpp)
  target_include_directories(overlay_exe_win_tests PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(overlay_exe_win_tests PRIVATE ts_features_web_win ts_tablesim_driver_win ${TS_GTEST_LIBS})
  set_target_properties(overlay_exe_win_tests PROPERTIES
    CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/features/tests/with_web_fixtures)
  add_dependencies(overlay_exe_win_tests Tablesage Corvlib)
  ts_gtest_cases(overlay_exe_win_tests DESKTOP PROPERTIES TIMEOUT 120)
endif()

if(WIN32)
  ts_add_gtest(NAME overlay_win_tests DESKTOP
    SOURCES tests/overlay_attach_win_test.cpp
    LIBS ts_overlay_win ts_tablesim_driver_win)
endif()
