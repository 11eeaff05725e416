#!/usr/bin/env bash
# Una campaña repartida en partes con GNU parallel, en esta máquina o en varias por ssh, y unida al
# final. Uso: parallel.sh [PARTES] [MÁQUINAS]   (MÁQUINAS: lista para --sshlogin, p. ej. "8/a,8/b,:")
set -euo pipefail
cd "$(dirname "$0")"
partes=${1:-8}
maquinas=${2:-}
kolv=${KOLV:-kolv}  # otro kolv, p. ej. KOLV=$PWD/build/cli/kolv desde el clon

if [[ -z $maquinas ]]; then
  # Cada parte con un hilo: parallel ya pone una parte por núcleo.
  parallel --halt now,fail=1 "$kolv" campana campana.ini --silencio --hilos 1 --parte {}/"$partes" ::: $(seq "$partes")
  "$kolv" campana campana.ini --unir
else
  # Cada máquina necesita el mismo kolv y esta carpeta (con los mapas de ../) en la misma ruta,
  # copiada o compartida; cada una devuelve sus ejecuciones a la carpeta de resultados de aquí.
  dir=$(pwd -P)
  parallel --halt now,fail=1 --sshlogin "$maquinas" --workdir "$dir" --return resultados \
    "$kolv" campana campana.ini --silencio --hilos 1 --parte {}/"$partes" ::: $(seq "$partes")
  "$kolv" campana campana.ini --unir
fi
