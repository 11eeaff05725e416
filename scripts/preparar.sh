#!/usr/bin/env bash
# Prepares a Debian 12 machine and this clone: installs the Debian packages that the build and the
# tests need (with sudo when not root), then configures and builds everything in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

paquetes=(
  build-essential cmake ninja-build g++
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n fonts-liberation2 qt6-svg-dev
  libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev libboost-math-dev
  nlohmann-json3-dev libssl-dev parallel rsync openssh-server iproute2 python3-pandas
  xvfb chromium
  clang libclang-rt-14-dev clang-format
  lintian graphviz
  slurm-wlm munge
  locales
)

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done

# Sets `como` to what runs a command as root, or explains what is missing and stops.
como_root() {
  if [[ $(id -u) -eq 0 ]]; then
    como=()
  elif command -v sudo >/dev/null; then
    como=(sudo)
  else
    echo "Falta $1 y no hay sudo: hágalo como root y vuelva a ejecutar $0" >&2
    exit 1
  fi
}

if ((${#faltan[@]} > 0)); then
  echo "Instalando: ${faltan[*]}"
  como_root "instalar ${faltan[*]}"
  "${como[@]}" apt-get update
  "${como[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${faltan[@]}"
fi

# The tests of numbers written with a decimal comma need a Spanish locale.
if ! locale -a 2>/dev/null | grep -qiE '^es_ES\.utf-?8$'; then
  echo "Generando la configuración regional es_ES.UTF-8"
  como_root "generar la configuración regional es_ES.UTF-8"
  if ! grep -qE '^es_ES\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'es_ES.UTF-8 UTF-8' | "${como[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${como[@]}" locale-gen
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
