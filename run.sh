#!/usr/bin/env bash
# Installs what is missing, builds, and starts Umbrafex (or KOVA: ./run.sh kova).
# The program starts in the directory run.sh is called from: Umbrafex keeps its
# data folder there, so several directories keep several set-ups apart.
set -euo pipefail
appel="$PWD"
racine="$(cd "$(dirname "$0")" && pwd)"
cd "$racine"
./scripts/installer.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
programme=umbrafex
[ "${1:-}" = "kova" ] && programme=kova
cmake --build build --target "$programme"
cd "$appel"
if [ "$programme" = "kova" ]; then
  exec "$racine/build/src/kova/kova"
fi
exec "$racine/build/umbrafex"
