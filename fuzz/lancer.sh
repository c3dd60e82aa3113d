#!/usr/bin/env bash
# Builds the fuzz targets of the file readers with clang's libFuzzer and runs
# each for a bounded time: seconds per target (first argument, 20 by default),
# and for the two small readers, the point record and the number reader, the
# second argument (the first by default). Fails on a crash, a hang, a leak or
# a sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
duree=${1:-20}
duree_petits=${2:-$duree}
sortie=build-fuzz
mkdir -p "$sortie"
CXX=${CXX_FUZZ:-clang++}
drapeaux=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
          -fno-omit-frame-pointer -Isrc)
communs=(src/core/fichiers_texte.cpp src/core/nombres.cpp)

# The four targets compile side by side; any failure stops here.
compiler() {
  local cible=$1; shift
  "$CXX" "${drapeaux[@]}" "fuzz/${cible}_fuzz.cpp" "$@" "${communs[@]}" -o "$sortie/${cible}_fuzz"
}
compiler parametres src/app/parametres_format.cpp & p1=$!
compiler mes_lieux src/app/mes_lieux_format.cpp src/core/saisie_nombres.cpp & p2=$!
compiler nombres src/core/saisie_nombres.cpp & p3=$!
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
  local travail="$sortie/corpus_$cible"
  mkdir -p "$travail"
  echo "Fuzzing $cible pendant $temps s"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$sortie/${cible}_fuzz" -max_total_time="$temps" -timeout=5 -rss_limit_mb=1024 \
      -max_len=4096 -print_final_stats=0 -artifact_prefix="$sortie/${cible}_" \
      "$travail" "fuzz/graines_$cible" 2>"$sortie/$cible.log" \
    || { tail -n 60 "$sortie/$cible.log"; echo "Fuzzing $cible : échec"; return 1; }
  echo "$cible : $(tail -n 1 "$sortie/$cible.log")"
}
( fuzzer parametres && fuzzer point_xy ) & l1=$!
( fuzzer mes_lieux && fuzzer nombres ) & l2=$!
echec=0
for l in $l1 $l2; do wait "$l" || echec=1; done
[ "$echec" -eq 0 ] || exit 1
