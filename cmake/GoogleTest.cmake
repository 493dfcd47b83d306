# CMake's GoogleTest module, found first by include(GoogleTest) through CMAKE_MODULE_PATH. Every
# case table names its cases; CMake 3.25 would still append "# GetParam() = <the value's bytes>"
# to each such name, so the values stay out of the test names.
include(${CMAKE_ROOT}/Modules/GoogleTest.cmake)
function(gtest_discover_tests target)
  _gtest_discover_tests(${target} ${ARGN} NO_PRETTY_VALUES)
endfunction()
