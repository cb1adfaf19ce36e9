# Project-wide helpers for modules, tests and benchmarks.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # The compiler cache serves files built with the precompiled header (below) only with this sloppiness: the
  # header's own hash stands for the macros and times inside it.
  set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros;${CCACHE_PROGRAM}")
endif()

add_library(worksite_options INTERFACE)
target_include_directories(worksite_options INTERFACE "${PROJECT_SOURCE_DIR}")
target_compile_options(worksite_options INTERFACE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # gcc 12 at -O2 and above reports overlapping copies, out-of-bounds copies and huge memsets inside std::string's
  # own operator+ and resize (known false alarms, which come and go with its inlining: the precompiled header
  # changes that, and so does any new code).
  target_compile_options(worksite_options INTERFACE -Wno-restrict)
  if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(worksite_options INTERFACE -Wno-array-bounds -Wno-stringop-overflow)
  endif()
endif()
if(WORKSITE_FUZZ)
  # Every library carries the fuzzer's coverage hooks and the sanitizers; only the fuzz programs link libFuzzer.
  # Warnings stay warnings: this build's compiler is not the one the warning flags are tuned for.
  # clang leaves sized deallocation off by default, which gcc (and the engine's allocators) rely on.
  # clang 14's function-type check fails to assemble some of the interface's sources ("Cannot represent a difference
  # across sections"), so that one check is left out here; the gcc sanitizer build keeps the rest of undefined.
  target_compile_options(worksite_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                    -fno-sanitize=function -fno-sanitize-recover=undefined
                                                    -fno-omit-frame-pointer -Wno-error -fsized-deallocation)
  target_link_options(worksite_options INTERFACE -fsanitize=address,undefined)
elseif(WORKSITE_SANITIZE)
  target_compile_options(worksite_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined)
  target_link_options(worksite_options INTERFACE -fsanitize=address,undefined)
endif()
# Build time (a clean build is what CI pays for, with an empty compiler cache):
# - lld links the big test programs in a fifth of the time of the default linker, when it is there;
# - the standard and JSON headers nearly every file includes are parsed once per build, as a precompiled header
#   every library reuses. Only outside headers go in it: our own headers stay included where they are used, so a
#   missing include still fails to compile. The fuzz build (clang) keeps none;
# - the game's libraries compile as unity sources (a few .cpp files a unit, see worksite_library).
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" WORKSITE_HAVE_LLD)
if(WORKSITE_HAVE_LLD)
  target_link_options(worksite_options INTERFACE -fuse-ld=lld)
endif()
set(WORKSITE_PCH_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <cstdint> <cstring> <filesystem> <functional> <map> <memory>
    <optional> <string> <string_view> <typeindex> <unordered_map> <utility> <variant> <vector>
    <nlohmann/json.hpp>)
set(WORKSITE_PCH OFF)
if(NOT WORKSITE_FUZZ)
  set(WORKSITE_PCH ON)
endif()

# The source folder (the built-in assets, the tests' inputs) comes from a generated header that only its users
# include: a compile definition on every file would make the compiler cache miss for every file of another checkout.
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/generated/WorksiteSourceDir.h"
     CONTENT "#pragma once\n#define WORKSITE_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\"\n")
target_include_directories(worksite_options INTERFACE "${PROJECT_BINARY_DIR}/generated")

# worksite_use_pch(<target>): the library reuses the shared precompiled header, made on first use by a small
# library of its own. Test and benchmark programs do not: loading the header (over 100 MB with debug information)
# costs a small test file more than parsing what it includes, as measured in a clean build's ninja log.
function(worksite_use_pch target)
  if(NOT WORKSITE_PCH)
    return()
  endif()
  if(NOT TARGET worksite_pch)
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/generated/worksite_pch.cpp"
         CONTENT "// The precompiled header's own unit.\n")
    add_library(worksite_pch STATIC "${PROJECT_BINARY_DIR}/generated/worksite_pch.cpp")
    target_link_libraries(worksite_pch PRIVATE worksite_options)
    target_precompile_headers(worksite_pch PRIVATE ${WORKSITE_PCH_HEADERS})
  endif()
  target_precompile_headers(${target} REUSE_FROM worksite_pch)
endfunction()

# worksite_unity(<target>): a game library compiles a few of its files a unit, so their headers are parsed once for
# all of them. A file that cannot share a unit sets SKIP_UNITY_BUILD_INCLUSION; the engine's libraries stay out.
function(worksite_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endfunction()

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

# worksite_library(<target> [REGISTER function] [DEPS targets...] [PUBLIC_LIBS libs...] [NO_UNITY])
# A static library of every .cpp in the current folder. DEPS are our own libraries, PUBLIC_LIBS outside ones.
# REGISTER names the library's registration function (e.g. engine::RegisterRenderLibrary, declared in
# RenderLibrary.h of the same folder): test programs call it for the libraries they link. Nothing is linked whole,
# so a library that forgets a dependency fails to link. NO_UNITY keeps a game library out of unity builds.
function(worksite_library target)
  cmake_parse_arguments(ARG "NO_UNITY" "REGISTER" "DEPS;PUBLIC_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_link_libraries(${target} PUBLIC worksite_options ${ARG_DEPS} ${ARG_PUBLIC_LIBS})
    worksite_use_pch(${target})
    if(NOT folder MATCHES "^engine(/|$)" AND NOT ARG_NO_UNITY)
      worksite_unity(${target})
    endif()
  else()
    add_library(${target} INTERFACE ${headers})
    target_link_libraries(${target} INTERFACE worksite_options ${ARG_DEPS} ${ARG_PUBLIC_LIBS})
  endif()
  worksite_declare(${target} ${ARG_DEPS})
  if(ARG_REGISTER)
    string(REGEX REPLACE "^.*::" "" function "${ARG_REGISTER}")
    string(REGEX REPLACE "^Register" "" stem "${function}")
    if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${stem}.h")
      message(FATAL_ERROR "${target}: REGISTER ${ARG_REGISTER} needs its declaration in ${folder}/${stem}.h")
    endif()
    set_property(TARGET ${target} PROPERTY WORKSITE_REGISTER "${ARG_REGISTER}")
    set_property(TARGET ${target} PROPERTY WORKSITE_REGISTER_HEADER "${folder}/${stem}.h")
  endif()
endfunction()

# worksite_topic_library(<target> REGISTER function TOPICS folders... DEPS targets... [EXCLUDE folders...] [UNITY])
# One static library of every .cpp in the current folder and its topic folders, registered like worksite_library;
# EXCLUDE names subfolders that are libraries of their own (added with add_subdirectory).
# The include check reads one folder per library, so each topic folder is declared as a library of its own under
# the same dependencies; the topics may include one another and the top folder. UNITY compiles a few files a unit
# over the shared precompiled header.
function(worksite_topic_library target)
  cmake_parse_arguments(ARG "UNITY" "REGISTER" "TOPICS;DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/")
    list(FILTER headers EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/")
  endforeach()
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  add_library(${target} STATIC ${sources} ${headers})
  target_link_libraries(${target} PUBLIC worksite_options ${ARG_DEPS})
  if(ARG_UNITY)
    worksite_use_pch(${target})
    worksite_unity(${target})
  endif()
  set_property(TARGET ${target} PROPERTY WORKSITE_FOLDER "${folder}")
  string(REGEX REPLACE "^Register" "" stem "${ARG_REGISTER}")
  if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${stem}.h")
    message(FATAL_ERROR "${target}: REGISTER ${ARG_REGISTER} needs its declaration in ${folder}/${stem}.h")
  endif()
  set_property(TARGET ${target} PROPERTY WORKSITE_REGISTER "${ARG_REGISTER}")
  set_property(TARGET ${target} PROPERTY WORKSITE_REGISTER_HEADER "${folder}/${stem}.h")
  set(topicTargets)
  foreach(topic IN LISTS ARG_TOPICS)
    list(APPEND topicTargets ${target}_${topic})
  endforeach()
  foreach(topic IN LISTS ARG_TOPICS)
    add_library(${target}_${topic} INTERFACE)
    set_property(TARGET ${target}_${topic} PROPERTY WORKSITE_DEPS ${ARG_DEPS} ${topicTargets} ${target})
    set_property(TARGET ${target}_${topic} PROPERTY WORKSITE_FOLDER "${folder}/${topic}")
    set_property(GLOBAL APPEND PROPERTY WORKSITE_CHECKED_TARGETS ${target}_${topic})
  endforeach()
  set_property(TARGET ${target} PROPERTY WORKSITE_DEPS ${ARG_DEPS} ${topicTargets})
  set_property(GLOBAL APPEND PROPERTY WORKSITE_CHECKED_TARGETS ${target})
endfunction()

# worksite_group(<target> DEPS targets...): one name for several libraries (an interface library).
function(worksite_group target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_library(${target} INTERFACE)
  target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  set_property(TARGET ${target} PROPERTY WORKSITE_DEPS ${ARG_DEPS})
endfunction()

# worksite_declare(<target> deps...): records the target's folder and our libraries it depends on, for the
# registration sources and the include check (worksite_write_include_check).
function(worksite_declare target)
  set_property(TARGET ${target} PROPERTY WORKSITE_DEPS ${ARGN})
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set_property(TARGET ${target} PROPERTY WORKSITE_FOLDER "${folder}")
  set_property(GLOBAL APPEND PROPERTY WORKSITE_CHECKED_TARGETS ${target})
endfunction()

# Writes <build>/include-check.cmake: for each library, test and benchmark program, its folder and the folders of
# the libraries it reaches through its dependencies. cmake/CheckIncludes.cmake reads it (scripts/test runs that).
function(worksite_write_include_check)
  get_property(targets GLOBAL PROPERTY WORKSITE_CHECKED_TARGETS)
  set(text "set(WORKSITE_CHECKED_TARGETS ${targets})\n")
  foreach(target IN LISTS targets)
    get_target_property(folder ${target} WORKSITE_FOLDER)
    # Every library reachable through the dependencies (a group stands for its members).
    set(reached)
    get_target_property(pending ${target} WORKSITE_DEPS)
    if(NOT pending)
      set(pending)
    endif()
    while(pending)
      list(POP_FRONT pending dep)
      if(NOT TARGET ${dep} OR dep IN_LIST reached)
        continue()
      endif()
      list(APPEND reached ${dep})
      get_target_property(deps ${dep} WORKSITE_DEPS)
      if(deps)
        list(APPEND pending ${deps})
      endif()
    endwhile()
    set(allowed)
    foreach(dep IN LISTS reached)
      get_target_property(depFolder ${dep} WORKSITE_FOLDER)
      if(depFolder)
        list(APPEND allowed "${depFolder}")
      endif()
    endforeach()
    string(APPEND text "set(WORKSITE_FOLDER_${target} \"${folder}\")\nset(WORKSITE_ALLOWED_${target} ${allowed})\n")
  endforeach()
  set(libraryFolders)
  foreach(target IN LISTS targets)
    get_target_property(kind ${target} TYPE)
    get_target_property(folder ${target} WORKSITE_FOLDER)
    if(NOT kind STREQUAL "EXECUTABLE")
      list(APPEND libraryFolders "${folder}")
    endif()
  endforeach()
  string(APPEND text "set(WORKSITE_LIBRARY_FOLDERS ${libraryFolders})\n")
  file(WRITE "${PROJECT_BINARY_DIR}/include-check.cmake" "${text}")
endfunction()

# Writes <file>: engine::testing::RegisterLibraries(), which runs the registration functions of the given libraries
# (a group stands for its members; each function runs those of its own dependencies first).
function(worksite_registration_source file)
  set(includes "")
  set(calls "")
  set(pending ${ARGN})
  set(seen)
  while(pending)
    list(POP_FRONT pending dep)
    if(NOT TARGET ${dep} OR dep IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${dep})
    get_target_property(function ${dep} WORKSITE_REGISTER)
    if(function)
      get_target_property(header ${dep} WORKSITE_REGISTER_HEADER)
      string(APPEND includes "#include \"${header}\"\n")
      if(NOT function MATCHES "::")
        set(function "::${function}")
      endif()
      string(APPEND calls "  ${function}();\n")
    else()
      # No registration of its own: those of its dependencies stand in.
      get_target_property(deps ${dep} WORKSITE_DEPS)
      if(deps)
        list(APPEND pending ${deps})
      endif()
    endif()
  endwhile()
  set(text "// Generated by the build: the registration functions of this program's libraries.\n${includes}\n")
  string(APPEND text "namespace engine::testing {\nvoid RegisterLibraries();\nvoid RegisterLibraries() {\n${calls}}\n")
  string(APPEND text "}  // namespace engine::testing\n")
  file(GENERATE OUTPUT "${file}" CONTENT "${text}")
endfunction()

# worksite_test(<name> [GAME_RUNS] [DEPS targets...] [RELEASE_ONLY patterns...] [SANITIZE_SAMPLE patterns...])
# One test program of every .cpp in the current folder, registered with CTest test by test. The test kit's fixture
# runs the registration functions of DEPS (see worksite_registration_source). GAME_RUNS marks programs whose tests
# play whole levels headless: under the sanitizers those take several times longer, so they get 300 s, not 120.
# The sanitizer build plays a share of the long runs, the release build all of them. RELEASE_ONLY (gtest filter
# patterns, e.g. "StoryLine/CraneLevels.*") names the runs that repeat one kind of run many times over, and
# SANITIZE_SAMPLE those of them the sanitizer build plays as well (at least one of every kind, e.g.
# "*/Forklift_Level2"). The rest carry the CTest label "release-only", which scripts/test leaves out of the
# sanitizer build's tests. A test that no pattern names runs in both builds.
function(worksite_test name)
  cmake_parse_arguments(ARG "GAME_RUNS" "" "DEPS;RELEASE_ONLY;SANITIZE_SAMPLE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  worksite_registration_source("${CMAKE_CURRENT_BINARY_DIR}/test_${name}_libraries.cpp" ${ARG_DEPS})
  add_executable(test_${name} ${sources} "${CMAKE_CURRENT_BINARY_DIR}/test_${name}_libraries.cpp")
  worksite_declare(test_${name} ${ARG_DEPS})
  target_link_libraries(test_${name} PRIVATE worksite_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  set(properties ENVIRONMENT "WORKSITE_ASSETS=${PROJECT_SOURCE_DIR}/assets")
  # Whole-game runs take longer than a unit test: the window run, which is paced in real time, and under the
  # sanitizers, where the longest drives took 250 s of the old 300 on a loaded machine.
  if(ARG_GAME_RUNS)
    if(WORKSITE_SANITIZE)
      list(APPEND properties TIMEOUT 600)
    else()
      list(APPEND properties TIMEOUT 300)
    endif()
  endif()
  # One discovery per part of the program (a gtest filter cannot say "these, but those of them too").
  set(filters "*")
  set(labels "")
  if(ARG_RELEASE_ONLY)
    list(JOIN ARG_RELEASE_ONLY ":" repeated)
    list(JOIN ARG_SANITIZE_SAMPLE ":" sample)
    set(filters "-${repeated}" "${repeated}-${sample}")
    set(labels "" "release-only")
    if(ARG_SANITIZE_SAMPLE)
      list(APPEND filters "${sample}")
      list(APPEND labels "")
    endif()
  endif()
  foreach(filter label IN ZIP_LISTS filters labels)
    set(extra)
    if(label)
      set(extra LABELS ${label})
    endif()
    gtest_discover_tests(test_${name} WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" DISCOVERY_TIMEOUT 60
                         TEST_FILTER "${filter}" PROPERTIES ${properties} ${extra})
  endforeach()
endfunction()

# worksite_bench(<name> SOURCES files... [DEPS targets...])
function(worksite_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  worksite_registration_source("${CMAKE_CURRENT_BINARY_DIR}/bench_${name}_libraries.cpp" ${ARG_DEPS})
  add_executable(bench_${name} ${ARG_SOURCES} "${CMAKE_CURRENT_BINARY_DIR}/bench_${name}_libraries.cpp")
  worksite_declare(bench_${name} ${ARG_DEPS})
  target_link_libraries(bench_${name} PRIVATE worksite_options ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
