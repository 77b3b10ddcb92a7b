# Web access, the version check and update offer, the offer window.

add_library(ts_features_web STATIC
  web_addresses.cpp
  version_check.cpp
  offer_counter.cpp)
target_include_directories(ts_features_web PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_features_web PUBLIC ts_services_language)

ts_add_gtest(NAME features_web_tests
  SOURCES tests/version_check_test.cpp tests/web_portable_test.cpp
  LIBS ts_features_web)

if(WIN32)
  # The offer window's artwork and hand pointer, drawn by a script of ours at
  # build time. Resources must sit in the program itself, so every program
  # that links the library compiles them in.
  set(ts_web_art_dir ${CMAKE_CURRENT_BINARY_DIR}/offer_art)
  add_custom_command(
    OUTPUT ${ts_web_art_dir}/offer.bmp ${ts_web_art_dir}/hand.cur
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ts_web_art_dir}
    COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/art/make_offer_art.py
            ${ts_web_art_dir}/offer.bmp ${ts_web_art_dir}/hand.cur
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/art/make_offer_art.py
    COMMENT "Drawing the offer artwork")
  file(WRITE ${ts_web_art_dir}/offer_art.rc.in
    "TS_OFFER_ART BITMAP \"@ts_web_art_dir@/offer.bmp\"\nTS_OFFER_HAND CURSOR \"@ts_web_art_dir@/hand.cur\"\n")
  configure_file(${ts_web_art_dir}/offer_art.rc.in ${ts_web_art_dir}/offer_art.rc @ONLY)
  set_source_files_properties(${ts_web_art_dir}/offer_art.rc PROPERTIES
    OBJECT_DEPENDS "${ts_web_art_dir}/offer.bmp;${ts_web_art_dir}/hand.cur")
  add_library(ts_features_web_art OBJECT ${ts_web_art_dir}/offer_art.rc)

  add_library(ts_features_web_win STATIC
    web_win.cpp
    update_win.cpp
    offer_win.cpp)
  target_link_libraries(ts_features_web_win PUBLIC
    ts_features_web ts_services_win ts_platform_win wininet version shell32 advapi32 gdi32 user32)
  target_sources(ts_features_web_win INTERFACE $<TARGET_OBJECTS:ts_features_web_art>)
  add_dependencies(ts_features_web_win ts_features_web_art)

  # Stands in for the update program in the tests.
  add_executable(ts_test_tsk_stub WIN32 tests/tsk_stub_win.cpp)
  target_include_directories(ts_test_tsk_stub PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_options(ts_test_tsk_stub PRIVATE -municode)

  # The Windows tests run beside their own HTTP server and browser recorder
  # (the emulator below). Those that change the prefix's browser setting, the
  # test's settings and the offer key, and show the offer window, are DESKTOP
  # tests (a desktop and prefix to themselves); the fetch tests share nothing
  # and run freely.
  if(TS_TESTS)
    function(ts_web_fixture_gtest name)
      # What is not SOURCES or LIBS (DESKTOP, SHARDS n) says how its cases run.
      cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
      add_executable(${name} ${T_SOURCES})
      target_link_libraries(${name} PRIVATE ${T_LIBS} ${TS_GTEST_LIBS})
      set_target_properties(${name} PROPERTIES
        CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_SOURCE_DIR}/tests/with_web_fixtures)
      ts_gtest_cases(${name} ${T_UNPARSED_ARGUMENTS} PROPERTIES TIMEOUT 120)
    endfunction()

    ts_web_fixture_gtest(features_web_fetch_win_tests SHARDS 3
      SOURCES tests/url_fetch_win_test.cpp tests/web_win_fixture.cpp
      LIBS ts_features_web_win)
    ts_web_fixture_gtest(features_web_win_tests DESKTOP
      SOURCES tests/update_check_win_test.cpp tests/offer_win_test.cpp
              tests/web_win_fixture.cpp tests/test_version.rc
      LIBS ts_features_web_win)
    add_dependencies(features_web_win_tests ts_test_tsk_stub)
  endif()
endif()
