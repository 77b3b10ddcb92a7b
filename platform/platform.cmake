# Our own layer in place of the old desktop toolkit and runtime.

# Portable helpers (and, on Windows, the settings store and the dialogs, whose
# portable callers must see the real ones there).
set(ts_platform_core_sources like.cpp text1252.cpp random.cpp dialogs.cpp leading_number.cpp settings_number.cpp)
if(WIN32)
  list(APPEND ts_platform_core_sources settings_win.cpp dialogs_win.cpp text1252_win.cpp handles_win.cpp dib_win.cpp
       window_win.cpp modal_win.cpp font_smoothing_win.cpp)
else()
  list(APPEND ts_platform_core_sources settings_mem.cpp)
endif()
add_library(ts_platform_core STATIC ${ts_platform_core_sources})
target_include_directories(ts_platform_core PUBLIC ${PROJECT_SOURCE_DIR})
if(WIN32)
  target_link_libraries(ts_platform_core PUBLIC user32 gdi32 advapi32)
endif()

ts_add_gtest(NAME platform_core_tests
  SOURCES tests/like_test.cpp tests/random_test.cpp tests/dialogs_test.cpp tests/leading_number_test.cpp
    tests/unique_handle_test.cpp
  LIBS ts_platform_core)

if(WIN32)
  add_library(ts_platform_win STATIC app_win.cpp fonts_pictures_win.cpp mouse_routing_win.cpp control_win.cpp
    controls_win.cpp forms_win.cpp timer_menu_win.cpp)
  target_link_libraries(ts_platform_win PUBLIC ts_platform_core user32 gdi32 comctl32)

  ts_add_gtest(NAME platform_handles_tests DESKTOP SOURCES tests/handles_win_test.cpp LIBS ts_platform_core)
  ts_add_gtest(NAME platform_harness_tests DESKTOP SOURCES tests/harness_win_test.cpp
    LIBS ts_platform_core user32 gdi32)
  # The harness itself: a test whose output a Wine process still holds after
  # its program ended ends at once, and is named with the holder.
  add_test(NAME WineExec.HeldOutputEndsWithItsProgramAndIsTold
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-held-output ${CMAKE_CROSSCOMPILING_EMULATOR}
      $<TARGET_FILE:platform_harness_tests>
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  set_tests_properties(WineExec.HeldOutputEndsWithItsProgramAndIsTold PROPERTIES TIMEOUT 300 ${TS_DESKTOP_TEST_PROPERTIES})
  # A test program run whole: a second try runs only what the first lost, and
  # is named by case.
  ts_add_gtest(NAME platform_batch_harness_tests SOURCES tests/batch_harness_win_test.cpp LIBS ts_platform_core)
  add_test(NAME WineExec.ASecondTryRunsOnlyWhatTheFirstLostAndNamesIt
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-second-try ${CMAKE_CROSSCOMPILING_EMULATOR}
      $<TARGET_FILE:platform_batch_harness_tests>
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  set_tests_properties(WineExec.ASecondTryRunsOnlyWhatTheFirstLostAndNamesIt PROPERTIES TIMEOUT 300)

  # The settings test starts a copy of itself as the "other process".
  ts_add_gtest(NAME platform_win_tests DESKTOP
    SOURCES tests/settings_win_test.cpp tests/dialogs_win_test.cpp
    LIBS ts_platform_win)
  ts_add_gtest(NAME platform_forms_tests DESKTOP SOURCES tests/forms_win_test.cpp LIBS ts_platform_win)
endif()
