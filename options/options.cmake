# The options utility TS_Options.exe. Its start-up, window and shortcut
# helpers form a library that the program and the tests link; the tests run
# it in their own process with their own settings application and folder.

# Portable: path endings and the hot-key text of a shell link.
add_library(ts_options_core STATIC shortcuts.cpp)
target_include_directories(ts_options_core PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_options_core PUBLIC ts_services_core ts_features_forms ts_platform_core)

ts_add_gtest(NAME options_core_tests SOURCES tests/shortcuts_test.cpp LIBS ts_options_core)

if(WIN32)
  add_library(ts_options_win STATIC shortcuts_win.cpp options_window_win.cpp options_start_win.cpp)
  target_link_libraries(ts_options_win PUBLIC ts_options_core ts_platform_win ole32 shell32 uuid)

  # The program's icon, drawn by a script of ours at build time.
  set(ts_options_art_dir ${CMAKE_CURRENT_BINARY_DIR}/options_art)
  add_custom_command(
    OUTPUT ${ts_options_art_dir}/ts_options.ico
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ts_options_art_dir}
    COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/art/make_options_icon.py
            ${ts_options_art_dir}/ts_options.ico
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/art/make_options_icon.py
    COMMENT "Drawing the options utility's icon")
  set_source_files_properties(ts_options.rc PROPERTIES
    OBJECT_DEPENDS ${ts_options_art_dir}/ts_options.ico)

  add_executable(TS_Options WIN32 options_main_win.cpp ts_options.rc $<TARGET_OBJECTS:ts_platform_manifest>)
  target_include_directories(TS_Options PRIVATE ${ts_options_art_dir})
  target_link_libraries(TS_Options PRIVATE ts_options_win)
  target_link_options(TS_Options PRIVATE -municode)

  if(TS_TESTS)
    add_library(ts_options_test_support STATIC tests/options_test_support_win.cpp)
    target_link_libraries(ts_options_test_support PUBLIC ts_options_win)

    # In the test's own process, against the prefix's Startup folder.
    ts_add_gtest(NAME options_win_tests DESKTOP SOURCES tests/options_win_test.cpp
      LIBS ts_options_test_support)
    # The real program, started as the user starts it.
    ts_add_gtest(NAME options_program_win_tests DESKTOP SOURCES tests/options_program_win_test.cpp
      LIBS ts_options_test_support version)
    add_dependencies(options_program_win_tests TS_Options)

    # The version-check option read back by CheckForUpdate, beside the web
    # tests' fixture server (their emulator); the program's version is the
    # web tests' own.
    set(ts_web_tests ${PROJECT_SOURCE_DIR}/features/tests)
    add_executable(options_update_win_tests tests/options_update_win_test.cpp
      ${ts_web_tests}/web_win_fixture.cpp ${ts_web_tests}/test_version.rc)
    target_include_directories(options_update_win_tests PRIVATE ${ts_web_tests})
    target_link_libraries(options_update_win_tests PRIVATE ts_options_test_support
      ts_features_web_win ${TS_GTEST_LIBS})
    set_target_properties(options_update_win_tests PROPERTIES
      CROSSCOMPILING_EMULATOR ${ts_web_tests}/with_web_fixtures)
    ts_gtest_cases(options_update_win_tests DESKTOP PROPERTIES TIMEOUT 120)
  endif()
endif()
