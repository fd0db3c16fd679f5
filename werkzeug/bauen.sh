#!/usr/bin/env bash
# Installs the Debian packages that are missing, then builds everything into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

pakete=(build-essential cmake ninja-build qt6-base-dev libgtest-dev libbenchmark-dev
        fonts-liberation2 xvfb xauth xdotool x11-apps imagemagick clang-format)
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installiere: ${fehlend[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    -o DPkg::Lock::Timeout=120 "${fehlend[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
