# Compiler settings, and the functions with which each folder declares its target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Assertions stay on in every build: they are cheap, and a broken game must not reach a save file.
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

if(CORVANTA_SANITIZE)
  set(CMAKE_CXX_FLAGS_RELEASE "-O1 -gline-tables-only")
  add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all
                      -fno-sanitize-coverage=trace-cmp,stack-depth)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# corvanta_library(<name> [USES <target>...])
# The sources of the current folder as the library corvanta::<name>.
function(corvanta_library name)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
  add_library(corvanta_${name} STATIC ${sources})
  add_library(corvanta::${name} ALIAS corvanta_${name})
  target_include_directories(corvanta_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(corvanta_${name} PUBLIC ${ARG_USES})
endfunction()

# corvanta_tests(<name> [USES <target>...] [PROPERTIES <property> <value>...])
# The *_test.cpp files of the current folder as one GoogleTest program. PROPERTIES are set on each
# of its tests.
function(corvanta_tests name)
  cmake_parse_arguments(ARG "" "" "USES;PROPERTIES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS *_test.cpp)
  add_executable(${name}_tests ${sources})
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE ${ARG_USES} GTest::gmock GTest::gtest_main)
  set(properties)
  if(ARG_PROPERTIES)
    set(properties PROPERTIES ${ARG_PROPERTIES})
  endif()
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${properties})
endfunction()

# corvanta_full_test(<name> <command>...)
# A test that only `./check full` runs.
function(corvanta_full_test name)
  add_test(NAME full.${name} CONFIGURATIONS Full COMMAND ${ARGN})
  set_tests_properties(full.${name} PROPERTIES TIMEOUT 7200)
endfunction()

# corvanta_fuzzer(<name> RUNS <count> [FULL_RUNS <count>] [USES <target>...] [ARGS <argument>...])
# <name>_fuzzer.cpp as a libFuzzer program, with a brief test and a full one of a million inputs.
function(corvanta_fuzzer name)
  if(NOT CORVANTA_SANITIZE)
    return()
  endif()
  cmake_parse_arguments(ARG "" "RUNS;FULL_RUNS" "USES;ARGS" ${ARGN})
  if(NOT ARG_FULL_RUNS)
    set(ARG_FULL_RUNS 1000000)
  endif()
  add_executable(${name}_fuzzer ${name}_fuzzer.cpp)
  target_include_directories(${name}_fuzzer PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_fuzzer PRIVATE ${ARG_USES})
  target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
  add_test(NAME fuzz.${name} COMMAND ${name}_fuzzer -seed=1 -runs=${ARG_RUNS} ${ARG_ARGS})
  corvanta_full_test(fuzz.${name} ${name}_fuzzer -seed=1 -runs=${ARG_FULL_RUNS} ${ARG_ARGS})
endfunction()
