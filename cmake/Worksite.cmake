# Project-wide helpers for modules, tests and benchmarks.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

add_library(worksite_options INTERFACE)
target_include_directories(worksite_options INTERFACE "${PROJECT_SOURCE_DIR}")
target_compile_options(worksite_options INTERFACE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # gcc 12 at -O3 reports overlapping copies inside std::string's own operator+ (a known false alarm).
  target_compile_options(worksite_options INTERFACE -Wno-restrict)
endif()
if(WORKSITE_FUZZ)
  # Every library carries the fuzzer's coverage hooks and the sanitizers; only the fuzz programs link libFuzzer.
  # Warnings stay warnings: this build's compiler is not the one the warning flags are tuned for.
  target_compile_options(worksite_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                    -fno-sanitize-recover=undefined -fno-omit-frame-pointer -Wno-error)
  target_link_options(worksite_options INTERFACE -fsanitize=address,undefined)
elseif(WORKSITE_SANITIZE)
  target_compile_options(worksite_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined)
  target_link_options(worksite_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(worksite_options INTERFACE WORKSITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# Adds every direct subfolder (recursively) of the given folders that has a CMakeLists.txt.
function(worksite_add_folders)
  foreach(root IN LISTS ARGN)
    if(EXISTS "${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt")
      add_subdirectory("${PROJECT_SOURCE_DIR}/${root}" "${PROJECT_BINARY_DIR}/${root}")
    elseif(IS_DIRECTORY "${PROJECT_SOURCE_DIR}/${root}")
      file(GLOB children LIST_DIRECTORIES true RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/${root}/*")
      list(SORT children)
      foreach(child IN LISTS children)
        if(IS_DIRECTORY "${PROJECT_SOURCE_DIR}/${child}")
          worksite_add_folders("${child}")
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()

# Our libraries register types and asset loaders from static initialisers, so each one is linked whole: the linker
# must not drop a registration no code refers to by name.
function(worksite_whole out)
  set(result)
  foreach(dep IN LISTS ARGN)
    list(APPEND result "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# worksite_library(<target> [DEPS targets...] [PUBLIC_LIBS libs...])
# A static library of every .cpp in the current folder. DEPS are our own libraries, PUBLIC_LIBS outside ones.
function(worksite_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;PUBLIC_LIBS" ${ARGN})
  worksite_whole(ARG_DEPS ${ARG_DEPS})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_link_libraries(${target} PUBLIC worksite_options ${ARG_DEPS} ${ARG_PUBLIC_LIBS})
  else()
    add_library(${target} INTERFACE ${headers})
    target_link_libraries(${target} INTERFACE worksite_options ${ARG_DEPS} ${ARG_PUBLIC_LIBS})
  endif()
endfunction()

# worksite_test(<name> [DEPS targets...])
# One test program of every .cpp in the current folder, registered with CTest test by test.
function(worksite_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  worksite_whole(ARG_DEPS ${ARG_DEPS})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE worksite_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(test_${name} WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "WORKSITE_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()

# worksite_bench(<name> SOURCES files... [DEPS targets...])
function(worksite_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  worksite_whole(ARG_DEPS ${ARG_DEPS})
  add_executable(bench_${name} ${ARG_SOURCES})
  target_link_libraries(bench_${name} PRIVATE worksite_options ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
