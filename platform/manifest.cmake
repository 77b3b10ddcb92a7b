# The application manifest (app.manifest) that every program of ours carries
# as its resource 1 of type RT_MANIFEST (24): system DPI awareness and the
# supported-OS entries. A program takes it with
#   target_sources(<program> PRIVATE $<TARGET_OBJECTS:ts_platform_manifest>)
if(WIN32)
  set(ts_manifest_dir ${CMAKE_CURRENT_BINARY_DIR}/manifest)
  file(WRITE ${ts_manifest_dir}/app_manifest.rc.in "1 24 \"@CMAKE_CURRENT_SOURCE_DIR@/app.manifest\"\n")
  configure_file(${ts_manifest_dir}/app_manifest.rc.in ${ts_manifest_dir}/app_manifest.rc @ONLY)
  set_source_files_properties(${ts_manifest_dir}/app_manifest.rc PROPERTIES
    OBJECT_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app.manifest)
  add_library(ts_platform_manifest OBJECT ${ts_manifest_dir}/app_manifest.rc)

  if(TS_TESTS)
    # Runs with the manifest itself, and reads it from the built programs.
    ts_add_gtest(NAME platform_manifest_tests SOURCES tests/manifest_win_test.cpp LIBS ts_platform_core user32)
    target_sources(platform_manifest_tests PRIVATE $<TARGET_OBJECTS:ts_platform_manifest>)
    add_dependencies(platform_manifest_tests Tablesage TS_Watcher TS_Options)
  endif()
endif()
