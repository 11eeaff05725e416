#!/usr/bin/env bash
# Prepares a Debian 12 machine and this clone: installs the Debian packages that the build and the
# tests need (with sudo when not root), then configures and builds everything in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

paquetes=(
  build-essential cmake ninja-build g++
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libssl-dev parallel python3-pandas
  xvfb
  clang libclang-rt-14-dev
)

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done

if ((${#faltan[@]} > 0)); then
  echo "Instalando: ${faltan[*]}"
  if [[ $(id -u) -eq 0 ]]; then
    como=()
  elif command -v sudo >/dev/null; then
    como=(sudo)
  else
    echo "Faltan paquetes (${faltan[*]}) y no hay sudo: instálelos como root y vuelva a ejecutar $0" >&2
    exit 1
  fi
  "${como[@]}" apt-get update
  "${como[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${faltan[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
