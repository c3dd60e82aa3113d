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

"$CXX" "${drapeaux[@]}" fuzz/parametres_fuzz.cpp src/app/parametres_format.cpp "${communs[@]}" \
  -o "$sortie/parametres_fuzz"
"$CXX" "${drapeaux[@]}" fuzz/mes_lieux_fuzz.cpp src/app/mes_lieux_format.cpp "${communs[@]}" \
  -o "$sortie/mes_lieux_fuzz"
"$CXX" "${drapeaux[@]}" fuzz/nombres_fuzz.cpp src/core/saisie_nombres.cpp "${communs[@]}" -o "$sortie/nombres_fuzz"
"$CXX" "${drapeaux[@]}" fuzz/point_xy_fuzz.cpp src/graphics/point_xy.cpp "${communs[@]}" \
  -o "$sortie/point_xy_fuzz"

for cible in parametres mes_lieux point_xy nombres; do
  temps=$duree
  if [ "$cible" = point_xy ] || [ "$cible" = nombres ]; then temps=$duree_petits; fi
  travail="$sortie/corpus_$cible"
  mkdir -p "$travail"
  echo "Fuzzing $cible pendant $temps s"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$sortie/${cible}_fuzz" -max_total_time="$temps" -timeout=5 -rss_limit_mb=1024 \
      -max_len=4096 -print_final_stats=0 -artifact_prefix="$sortie/${cible}_" \
      "$travail" "fuzz/graines_$cible" 2>"$sortie/$cible.log" \
    || { tail -n 60 "$sortie/$cible.log"; echo "Fuzzing $cible : échec"; exit 1; }
  tail -n 1 "$sortie/$cible.log"
done
