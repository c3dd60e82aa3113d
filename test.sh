#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: first the
# normal build (computing and page tests), then every test again, the page
# tests included, under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/installer.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# The program's code is optimised as delivered; its debug information is
# kept to the line tables (file and line of every frame), which takes about
# a third less to compile than full debug information.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The sanitizer build is compiled by clang: it compiles this code about twice
# as fast as GCC, and the code is then held to both compilers' warnings.
# Line tables are enough for the sanitizers' reports (file and line of every
# frame) and take much less to compile than full debug information.
# A folder configured before with another compiler starts afresh (CMake would
# otherwise drop the options below when it changes compiler).
if [ -f build-asan/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++$' build-asan/CMakeCache.txt; then
  rm -rf build-asan
fi
cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
      -DUMBRAFEX_SANITIZE=ON -DUMBRAFEX_PAGES=ON -DUMBRAFEX_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

# The readers of outside data under libFuzzer (clang), each for a fixed
# number of inputs from its seeds with a fixed libFuzzer seed, so the stage
# gives the same result at each run and on every machine: a crash, hang or
# sanitizer report fails.
./fuzz/lancer.sh
