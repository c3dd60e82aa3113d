# How the test programs are registered with ctest.
#
# By default a program is registered as a few lots (GoogleTest shards): a lot
# runs its share of the program's tests in one process. Starting a process is
# dear under the sanitizers (about 0.3 s before the first test), and one per
# test cost most of the sanitizer run's time; lots of about four source files
# keep the run parallel and each lot short.
#   umbrafex_enregistrer_essais(<program> <sources...> [PAGES] [HORS_ECRAN])
#     PAGES       run offscreen and labelled "pages" (ctest -L pages)
#     HORS_ECRAN  run offscreen only
# -DUMBRAFEX_ESSAIS_PAR_LOTS=OFF registers every test on its own instead
# (ctest -R <one test>), as while working on one test.
include(GoogleTest)
option(UMBRAFEX_ESSAIS_PAR_LOTS "Register each test program as a few lots of tests rather than one ctest test per test" ON)

# What every test target is compiled with. Tests need no full optimisation:
# -O1 and debug information kept to the line tables take about half the
# compile time of -O2 -g (tests are two thirds of the build). Not -O0: the
# copies of the program's inline functions compiled into a test would then be
# the unoptimised ones the program's code calls too. GCC 12 warns falsely
# (array-bounds, stringop-overflow) inside the standard library's inlined
# code when a precompiled header is in use; those two warnings are left to
# the program's own code there.
function(umbrafex_options_essai cible)
  if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
    target_compile_options(${cible} PRIVATE -O1 -g1)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${cible} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
  endif()
endfunction()

function(umbrafex_enregistrer_essais programme)
  cmake_parse_arguments(A "PAGES;HORS_ECRAN" "" "" ${ARGN})
  set(environnement "")
  if(A_PAGES OR A_HORS_ECRAN)
    list(APPEND environnement QT_QPA_PLATFORM=offscreen)
  endif()
  if(NOT UMBRAFEX_ESSAIS_PAR_LOTS)
    set(proprietes "")
    if(environnement)
      list(APPEND proprietes ENVIRONMENT ${environnement})
    endif()
    if(A_PAGES)
      list(APPEND proprietes LABELS pages)
    endif()
    if(proprietes)
      list(PREPEND proprietes PROPERTIES)
    endif()
    gtest_discover_tests(${programme} DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} ${proprietes})
    return()
  endif()
  # One lot per four source files of tests, at least one.
  set(fichiers ${A_UNPARSED_ARGUMENTS})
  list(FILTER fichiers INCLUDE REGEX "_test\\.cpp$")
  list(LENGTH fichiers n)
  math(EXPR lots "(${n} + 3) / 4")
  if(lots LESS 1)
    set(lots 1)
  endif()
  math(EXPR dernier "${lots} - 1")
  foreach(i RANGE ${dernier})
    set(nom ${programme}.lot_${i}_sur_${lots})
    add_test(NAME ${nom} COMMAND ${programme} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set(env GTEST_TOTAL_SHARDS=${lots} GTEST_SHARD_INDEX=${i} ${environnement})
    set_tests_properties(${nom} PROPERTIES ENVIRONMENT "${env}")
    if(A_PAGES)
      set_tests_properties(${nom} PROPERTIES LABELS pages)
    endif()
  endforeach()
endfunction()
