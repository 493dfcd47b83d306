# A libFuzzer target. In the fuzz preset (clang) it builds the fuzzer itself; in every other
# build it builds a replay program and a test that runs the seed corpus through it.
function(selenar_fuzz_target name)
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  if(SELENAR_FUZZ)
    add_executable(${name} ${F_SOURCES})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${F_LIBS})
  else()
    add_executable(${name}_replay ${F_SOURCES} ${PROJECT_SOURCE_DIR}/tests/fuzz/ReplayMain.cpp)
    target_link_libraries(${name}_replay PRIVATE ${F_LIBS})
    add_test(NAME ${name}.corpus COMMAND ${name}_replay ${F_CORPUS})
  endif()
endfunction()
