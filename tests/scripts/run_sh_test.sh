#!/usr/bin/env bash
# run.sh starts the program in the directory it is called from (where
# Umbrafex makes its data folder), whatever the path it is called by. A copy
# of run.sh runs beside stand-ins for the installer, cmake and the two
# programs, which only note the directory they were started in.
set -euo pipefail
source_run="$1/run.sh"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/depot/scripts" "$tmp/depot/build/src/kova" "$tmp/bin" "$tmp/travail/sous dossier"
cp "$source_run" "$tmp/depot/run.sh"
printf '#!/bin/sh\nexit 0\n' > "$tmp/depot/scripts/installer.sh"
printf '#!/bin/sh\nexit 0\n' > "$tmp/bin/cmake"
for p in build/umbrafex build/src/kova/kova; do
  printf '#!/bin/sh\npwd > "$NOTE"\n' > "$tmp/depot/$p"
done
chmod +x "$tmp/depot/run.sh" "$tmp/depot/scripts/installer.sh" "$tmp/bin/cmake" "$tmp/depot/build/umbrafex" \
  "$tmp/depot/build/src/kova/kova"
export PATH="$tmp/bin:$PATH" NOTE="$tmp/note"

echec=0
essai() {  # directory of the call, the path of run.sh from there, its argument
  rm -f "$NOTE"
  (cd "$1" && "$2" ${3:+"$3"})
  local vu
  vu="$(cat "$NOTE" 2>/dev/null || echo "(rien)")"
  if [ "$vu" != "$(cd "$1" && pwd)" ]; then
    echo "ÉCHEC : appelé depuis $1 par $2 ${3:-}, démarré dans $vu"
    echec=1
  fi
}
essai "$tmp/travail" "$tmp/depot/run.sh"
essai "$tmp/travail" "../depot/run.sh" kova
essai "$tmp/travail/sous dossier" "../../depot/run.sh"
essai "$tmp/depot" "./run.sh"
exit "$echec"
