# One interface target carries the language level and warnings; every target links it.
add_library(wattmere_options INTERFACE)
target_compile_features(wattmere_options INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)
if(MSVC)
  # /permissive- and /Zc:__cplusplus hold MSVC to the standard the other compilers follow;
  # /utf-8 reads the sources as the UTF-8 they are.
  target_compile_options(wattmere_options INTERFACE
    /W4 /permissive- /Zc:__cplusplus /utf-8 /EHsc
    $<$<BOOL:${WATTMERE_WERROR}>:/WX>)
  target_compile_definitions(wattmere_options INTERFACE NOMINMAX WIN32_LEAN_AND_MEAN
    _CRT_SECURE_NO_WARNINGS)
else()
  target_compile_options(wattmere_options INTERFACE
    -Wall -Wextra -Wpedantic -Wold-style-cast -Wnon-virtual-dtor
    $<$<BOOL:${WATTMERE_WERROR}>:-Werror>
    # g++ 12 reports overlapping copies inside std::string at -O3 that cannot happen.
    $<$<AND:$<BOOL:${WATTMERE_WERROR}>,$<CXX_COMPILER_ID:GNU>>:-Wno-error=restrict>)
endif()
target_compile_definitions(wattmere_options INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

# The program's version as it shows it ("2.11.00"), generated from project(VERSION) so
# that the version is written in one place.
string(LENGTH "${PROJECT_VERSION_PATCH}" _patch_digits)
if(_patch_digits LESS 2)
  set(_patch "0${PROJECT_VERSION_PATCH}")
else()
  set(_patch "${PROJECT_VERSION_PATCH}")
endif()
set(WATTMERE_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${_patch}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/ProgramVersion.h.in
  ${CMAKE_BINARY_DIR}/generated/ProgramVersion.h @ONLY)
target_include_directories(wattmere_options INTERFACE ${CMAKE_BINARY_DIR}/generated)

# Adds a library from the files listed after SOURCES (.cpp, .h, .ui, .qrc of the current
# folder), linked publicly to what follows LIBRARIES:
#   wattmere_library(name SOURCES A.cpp A.h ... LIBRARIES lib ...)
# Files are listed rather than globbed so that a file reaches the build only by being
# named; the SourcesAreListed test fails on a file that is not.
function(wattmere_library name)
  cmake_parse_arguments(PARSE_ARGV 1 _arg "" "" "SOURCES;LIBRARIES")
  if(_arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "wattmere_library(${name}): unexpected ${_arg_UNPARSED_ARGUMENTS}")
  endif()
  _wattmere_add_library(${name} "${_arg_SOURCES}" ${_arg_LIBRARIES})
endfunction()

# Adds one test binary from the files listed after SOURCES, linked to what follows
# LIBRARIES, and registers its cases with CTest:
#   wattmere_test(name SOURCES ATest.cpp ... LIBRARIES lib ...)
function(wattmere_test name)
  cmake_parse_arguments(PARSE_ARGV 1 _arg "" "" "SOURCES;LIBRARIES")
  if(_arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "wattmere_test(${name}): unexpected ${_arg_UNPARSED_ARGUMENTS}")
  endif()
  set(_sources ${_arg_SOURCES})
  set(_libraries ${_arg_LIBRARIES})
  if(NOT _sources)
    return()
  endif()
  add_executable(${name} ${_sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE wattmere_options GTest::gtest GTest::gmock ${_libraries})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

function(_wattmere_add_library name sources)
  set(_cpp ${sources})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  if(NOT _cpp)
    # A subsystem that has no code yet still exists as a target for its dependents.
    add_library(${name} INTERFACE ${sources})
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE wattmere_options ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC wattmere_options ${ARGN})
endfunction()

# AddressSanitizer and UndefinedBehaviorSanitizer over every target, for the tests and the
# fuzzers; a report ends the process at once, so no finding can scroll by unnoticed.
option(WATTMERE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(WATTMERE_SANITIZE)
  set(_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(wattmere_options INTERFACE ${_sanitizers})
  target_link_options(wattmere_options INTERFACE ${_sanitizers})
endif()

# libFuzzer targets in fuzz/: every target gets the fuzzer's coverage instrumentation.
option(WATTMERE_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(WATTMERE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "WATTMERE_FUZZ needs clang (CXX=clang++)")
  endif()
  target_compile_options(wattmere_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
