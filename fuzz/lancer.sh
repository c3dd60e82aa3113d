#!/usr/bin/env bash
# Builds the fuzz targets of the file readers with clang's libFuzzer and runs
# each for a bounded time: seconds per target (first argument, 20 by default),
# and for the two small readers, the point record and the number reader, the
# second argument (the first by default). Fails on a crash, a hang, a leak or
# a sanitizer report.
#
# The bounded run (./test.sh) is reproducible: each target starts from its
# seeds alone (fuzz/graines_<target>) with libFuzzer's seed fixed, so that two
# runs try the same inputs in the same order and a failure comes back at each
# run. UMBRAFEX_FUZZ_GRAINE changes that seed.
#
#   ./fuzz/lancer.sh --exploration 600 [seconds for the small readers]
# explores instead: a new libFuzzer seed at each run (written in the output,
# with what it takes to replay a failure), and a corpus kept from run to run
# in build-fuzz/corpus_<target>, so that each run goes on from what the
# earlier ones found.
set -euo pipefail
cd "$(dirname "$0")/.."
exploration=0
if [ "${1:-}" = --exploration ]; then
  exploration=1
  shift
fi
duree=${1:-20}
duree_petits=${2:-$duree}
graine=${UMBRAFEX_FUZZ_GRAINE:-1}
sortie=build-fuzz
mkdir -p "$sortie"
CXX=${CXX_FUZZ:-clang++}
drapeaux=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
          -fno-omit-frame-pointer -Isrc)
communs=(src/core/fichiers_texte.cpp src/core/nombres.cpp src/core/saisie_nombres.cpp)

# The four targets compile side by side; any failure stops here.
compiler() {
  local cible=$1; shift
  "$CXX" "${drapeaux[@]}" "fuzz/${cible}_fuzz.cpp" "$@" "${communs[@]}" -o "$sortie/${cible}_fuzz"
}
compiler parametres src/app/parametres_format.cpp & p1=$!
compiler mes_lieux src/app/mes_lieux_format.cpp & p2=$!
compiler nombres & p3=$!
compiler point_xy src/graphics/point_xy.cpp & p4=$!
echec=0
for p in $p1 $p2 $p3 $p4; do wait "$p" || echec=1; done
[ "$echec" -eq 0 ] || { echo "Compilation des cibles de fuzzing : échec"; exit 1; }

# One target runs on one core: two lanes of two targets run side by side
# (a large and a small reader in each), which halves the stage's time on two
# cores without shortening any target's run.
fuzzer() {
  local cible=$1 temps=$duree
  if [ "$cible" = point_xy ] || [ "$cible" = nombres ]; then temps=$duree_petits; fi
  local travail options=()
  if [ "$exploration" -eq 1 ]; then
    travail="$sortie/corpus_$cible"
    echo "Exploration de $cible pendant $temps s"
  else
    # What an earlier run found is not read again: the run is the same each time.
    travail="$sortie/borne_$cible"
    rm -rf "$travail"
    options=(-seed="$graine")
    echo "Fuzzing $cible pendant $temps s (graine $graine)"
  fi
  mkdir -p "$travail"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$sortie/${cible}_fuzz" "${options[@]}" -max_total_time="$temps" -timeout=5 -rss_limit_mb=1024 \
      -max_len=4096 -print_final_stats=0 -artifact_prefix="$sortie/${cible}_" \
      "$travail" "fuzz/graines_$cible" 2>"$sortie/$cible.log" \
    || {
      tail -n 60 "$sortie/$cible.log"
      # The case at fault is named above ("Test unit written to ..."):
      # "$sortie/${cible}_fuzz <that file>" replays it.
      echo "Fuzzing $cible : échec ($(grep -m1 -o 'Seed: [0-9]*' "$sortie/$cible.log" || true))"
      return 1
    }
  echo "$cible : $(tail -n 1 "$sortie/$cible.log") ($(grep -m1 -o 'Seed: [0-9]*' "$sortie/$cible.log" || true))"
}
( fuzzer parametres && fuzzer point_xy ) & l1=$!
( fuzzer mes_lieux && fuzzer nombres ) & l2=$!
echec=0
for l in $l1 $l2; do wait "$l" || echec=1; done
[ "$echec" -eq 0 ] || exit 1
