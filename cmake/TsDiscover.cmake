# Discovers the cases of one Windows test program ahead of ctest:
#   cmake -DINCLUDE=<dir>/<program>[1]_include.cmake -P cmake/TsDiscover.cmake
# ctest discovers each program's cases (through Wine) when it reads the test
# files, one program after another; scripts/test runs this script for every
# program side by side first, so that ctest finds the lists up to date. Only
# the discovery runs here: the tests themselves are declared by ctest.
# GoogleTest's discovery module runs itself when it is included from a script:
# here it must only define its function, which the include file then calls.
unset(CMAKE_SCRIPT_MODE_FILE)
function(add_test)
endfunction()
function(set_tests_properties)
endfunction()
include(${INCLUDE})
