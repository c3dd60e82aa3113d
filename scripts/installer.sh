#!/usr/bin/env bash
# Installs what the build needs on a Debian 12 machine (only what is missing).
set -euo pipefail
# qt6-translations-l10n: Qt's own French texts (buttons, print dialog);
# poppler-utils: pdftotext, with which a test reads back a printed report;
# liberfa-dev: the reference astronomy library, for one benchmark only;
# lld: a faster linker than the default one (the build uses it when present).
paquets=(cmake ninja-build g++ clang libclang-rt-14-dev qt6-base-dev libgl-dev libgtest-dev libgmock-dev
         libbenchmark-dev fonts-liberation2 fonts-liberation fonts-dejavu qt6-translations-l10n poppler-utils
         liberfa-dev lld)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  echo "Installation : ${manquants[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi
