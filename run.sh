#!/usr/bin/env bash
# Installs what is missing, builds, and starts Umbrafex (or KOVA: ./run.sh kova).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/installer.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
programme=umbrafex
[ "${1:-}" = "kova" ] && programme=kova
cmake --build build --target "$programme"
if [ "$programme" = "kova" ]; then
  exec ./build/src/kova/kova
fi
exec ./build/umbrafex
