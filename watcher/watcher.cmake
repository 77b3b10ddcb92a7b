# The tray watcher TS_Watcher.exe: the start-up decisions, the version key and
# the tick over its ports are portable; the tray form, the scan of the desktop,
# the welcome window and the start of the main program are Win32.
add_library(ts_watcher_core STATIC version_key.cpp startup.cpp watcher_core.cpp)
target_include_directories(ts_watcher_core PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_watcher_core PUBLIC ts_platform_core ts_reading_core ts_reading_windows
  ts_features_web ts_services_language ts_services_command_word)

ts_add_gtest(NAME watcher_core_tests
  SOURCES tests/version_key_test.cpp tests/startup_test.cpp tests/watcher_core_test.cpp
  LIBS ts_watcher_core)

if(WIN32)
  # Our icon (resource 1) and the welcome window's pictures, drawn by a script
  # of ours at build time. Resources must sit in the program itself, so every
  # program that links the library compiles them in.
  set(ts_watcher_art_dir ${CMAKE_CURRENT_BINARY_DIR}/watcher_art)
  add_custom_command(
    OUTPUT ${ts_watcher_art_dir}/watcher.ico ${ts_watcher_art_dir}/mascot.bmp ${ts_watcher_art_dir}/tray.bmp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ts_watcher_art_dir}
    COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/art/make_watcher_art.py
            ${ts_watcher_art_dir}/watcher.ico ${ts_watcher_art_dir}/mascot.bmp ${ts_watcher_art_dir}/tray.bmp
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/art/make_watcher_art.py
    COMMENT "Drawing the watcher's icon and pictures")
  file(WRITE ${ts_watcher_art_dir}/watcher_art.rc.in
    "1 ICON \"@ts_watcher_art_dir@/watcher.ico\"\n101 BITMAP \"@ts_watcher_art_dir@/mascot.bmp\"\n102 BITMAP \"@ts_watcher_art_dir@/tray.bmp\"\n")
  configure_file(${ts_watcher_art_dir}/watcher_art.rc.in ${ts_watcher_art_dir}/watcher_art.rc @ONLY)
  set_source_files_properties(${ts_watcher_art_dir}/watcher_art.rc PROPERTIES
    OBJECT_DEPENDS "${ts_watcher_art_dir}/watcher.ico;${ts_watcher_art_dir}/mascot.bmp;${ts_watcher_art_dir}/tray.bmp")
  add_library(ts_watcher_art OBJECT ${ts_watcher_art_dir}/watcher_art.rc)

  add_library(ts_watcher_win STATIC
    file_version_win.cpp launch_win.cpp scan_win.cpp tray_icon_win.cpp start_info_win.cpp watcher_app_win.cpp)
  target_link_libraries(ts_watcher_win PUBLIC
    ts_watcher_core ts_reading_identify_win ts_reading_windows_win ts_features_web_win ts_services_win ts_features_forms_win
    ts_platform_win shell32 user32 gdi32)
  target_sources(ts_watcher_win INTERFACE $<TARGET_OBJECTS:ts_watcher_art>)
  add_dependencies(ts_watcher_win ts_watcher_art)

  add_executable(TS_Watcher WIN32 main_win.cpp $<TARGET_OBJECTS:ts_platform_manifest>)
  target_link_libraries(TS_Watcher PRIVATE ts_watcher_win)
  target_link_options(TS_Watcher PRIVATE -municode)
endif()

if(WIN32 AND TS_TESTS)
  # Stand-ins for Tablesage.exe: log their command line and open a small
  # overlay-titled window; one with a file version, one without.
  add_executable(ts_test_tablesage_v WIN32 tests/standin_main_win.cpp tests/standin_version.rc)
  add_executable(ts_test_tablesage_nov WIN32 tests/standin_main_win.cpp)
  foreach(t ts_test_tablesage_v ts_test_tablesage_nov)
    target_link_options(${t} PRIVATE -municode)
    target_include_directories(${t} PRIVATE ${PROJECT_SOURCE_DIR})
  endforeach()

  # In process, beside the web fixtures (version file server, browser
  # recorder) of the services' tests; each case has a desktop to itself.
  add_executable(watcher_win_tests tests/watcher_win_test.cpp tests/watcher_win_fixture.cpp
    ${PROJECT_SOURCE_DIR}/features/tests/web_win_fixture.cpp)
  target_link_libraries(watcher_win_tests PRIVATE ts_watcher_win ts_tablesim_driver_win ${TS_GTEST_LIBS})
  set_target_properties(watcher_win_tests PROPERTIES
    CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/features/tests/with_web_fixtures)
  add_dependencies(watcher_win_tests ts_test_tablesage_v ts_test_tablesage_nov tablesim)
  ts_gtest_cases(watcher_win_tests DESKTOP PROPERTIES TIMEOUT 120)
endif()

if(WIN32 AND TS_TESTS)
  # The real program copied beside a stand-in.
  ts_add_gtest(NAME watcher_program_tests DESKTOP
    SOURCES tests/watcher_programs_win_test.cpp tests/watcher_win_fixture.cpp
    LIBS ts_platform_win ts_tablesim_driver_win)
  add_dependencies(watcher_program_tests TS_Watcher ts_test_tablesage_v)
endif()
