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

# The test sources of a program are compiled by groups of a few files, one
# translation unit per group: most of a test file's compile time is what every
# file repeats (loading the precompiled headers, the program's headers, the
# inline code of the test framework), which a group pays once.
# Each file of a group is included inside a namespace of its own, so that the
# files' local helpers (anonymous namespaces, using-directives) stay apart as
# in separate files; the headers the files include are included first, at
# global scope, where each then stays (they are all guarded by #pragma once).
# A new *_test.cpp file joins a group by itself; a test file's list of
# includes is read again when it changes (CMake reruns then).
#   -DUMBRAFEX_ESSAIS_GROUPES=OFF compiles each test file on its own.
option(UMBRAFEX_ESSAIS_GROUPES "Compile the test programs' sources by groups of a few files" ON)
set(UMBRAFEX_ESSAIS_PAR_GROUPE 8 CACHE STRING "Test source files per group when they are compiled by groups")
function(umbrafex_grouper_essais cible)
  if(NOT UMBRAFEX_ESSAIS_GROUPES)
    return()
  endif()
  get_target_property(sources ${cible} SOURCES)
  get_target_property(dossier_cible ${cible} SOURCE_DIR)
  list(FILTER sources INCLUDE REGEX "_test\\.cpp$")
  set(fichiers "")
  foreach(source ${sources})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dossier_cible} NORMALIZE OUTPUT_VARIABLE chemin)
    list(APPEND fichiers ${chemin})
  endforeach()
  list(LENGTH fichiers n)
  if(n LESS 2)
    return()
  endif()
  set(dossier ${CMAKE_CURRENT_BINARY_DIR}/${cible}_groupes)
  set(groupe 0)
  set(rang 0)
  set(entetes "")
  set(corps "")
  foreach(fichier ${fichiers})
    cmake_path(GET fichier PARENT_PATH dossier_fichier)
    file(STRINGS ${fichier} inclusions REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(inclusion ${inclusions})
      # A header named from the file's own folder is named by its full path.
      if(inclusion MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(entete ${dossier_fichier}/${CMAKE_MATCH_1})
        if(EXISTS ${entete})
          cmake_path(NORMAL_PATH entete)
          set(inclusion "#include \"${entete}\"")
        endif()
      endif()
      string(STRIP "${inclusion}" inclusion)
      string(FIND "${entetes}" "${inclusion}\n" deja)
      if(deja EQUAL -1)
        string(APPEND entetes "${inclusion}\n")
      endif()
    endforeach()
    string(APPEND corps "namespace fichier_${rang} {\n#include \"${fichier}\"\n}  // namespace fichier_${rang}\n")
    set_source_files_properties(${fichier} PROPERTIES HEADER_FILE_ONLY ON)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${fichier})
    math(EXPR rang "${rang} + 1")
    list(GET fichiers -1 dernier)
    if(rang EQUAL UMBRAFEX_ESSAIS_PAR_GROUPE OR fichier STREQUAL dernier)
      set(sortie ${dossier}/groupe_${groupe}.cpp)
      file(CONFIGURE OUTPUT ${sortie} CONTENT "// Generated: a group of test files compiled as one.\n${entetes}\n${corps}" @ONLY)
      target_sources(${cible} PRIVATE ${sortie})
      math(EXPR groupe "${groupe} + 1")
      set(rang 0)
      set(entetes "")
      set(corps "")
    endif()
  endforeach()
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
