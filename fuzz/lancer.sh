#!/usr/bin/env bash
# Builds the fuzz targets of the file readers with clang's libFuzzer and runs
# them. Fails on a crash, a hang, a leak or a sanitizer report.
#
#   ./fuzz/lancer.sh
# the bounded run of ./test.sh, the same at each run and on every machine:
# each target tries a fixed number of inputs (about 20 s of work on two cores
# for the file readers, 10 s for the point record and the number reader),
# from its seeds alone (fuzz/graines_<target>) with libFuzzer's seed fixed, so
# that a failure comes back at each run. A time cap (four times that) only
# guards against a machine far slower than expected; reaching it is said.
# UMBRAFEX_FUZZ_GRAINE changes the seed.
#
#   ./fuzz/lancer.sh --exploration 600 [seconds for the small readers]
# explores instead, for the seconds given per target: a new libFuzzer seed at
# each run (written in the output, with what it takes to replay a failure),
# and a corpus kept from run to run in build-fuzz/corpus_<target>, so that
# each run goes on from what the earlier ones found.
set -euo pipefail
cd "$(dirname "$0")/.."
exploration=0
if [ "${1:-}" = --exploration ]; then
  exploration=1
  shift
fi
duree=${1:-600}
duree_petits=${2:-$duree}
graine=${UMBRAFEX_FUZZ_GRAINE:-1}
sortie=build-fuzz
mkdir -p "$sortie"
CXX=${CXX_FUZZ:-clang++}
drapeaux=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
          -fno-omit-frame-pointer -Isrc)
communs=(src/core/fichiers_texte.cpp src/core/nombres.cpp src/core/saisie_nombres.cpp src/core/saisie_sexagesimale.cpp)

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
# The inputs each target tries in the bounded run: about half of what one
# core of a 2024 laptop tries in 20 s (10 s for the two small readers).
essais() {
  case $1 in
    parametres) echo 400000 ;;
    mes_lieux) echo 180000 ;;
    nombres) echo 45000 ;;
    point_xy) echo 65000 ;;
  esac
}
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
    local n
    n=$(essais "$cible")
    temps=80
    if [ "$cible" = point_xy ] || [ "$cible" = nombres ]; then temps=40; fi
    options=(-seed="$graine" -runs="$n")
    echo "Fuzzing $cible : $n essais (graine $graine)"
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
  if [ "$exploration" -eq 0 ] && ! grep -q "^Done $(essais "$cible") runs" "$sortie/$cible.log"; then
    echo "$cible : arrêté par la limite de $temps s avant ses $(essais "$cible") essais (machine lente) : ce passage n'est pas celui des autres"
  fi
}
( fuzzer parametres && fuzzer point_xy ) & l1=$!
( fuzzer mes_lieux && fuzzer nombres ) & l2=$!
echec=0
for l in $l1 $l2; do wait "$l" || echec=1; done
[ "$echec" -eq 0 ] || exit 1
