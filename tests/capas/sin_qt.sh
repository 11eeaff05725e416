#!/usr/bin/env bash
# The window-less commands of kolv map no Qt library: each runs under the dynamic loader's trace of
# every object it maps (linked or loaded later), which must name none of Qt. A drawing command,
# handed to kolv-grafico, must show Qt in the same trace, so the check is known to see it; without
# kolv-grafico, kolv says it cannot draw.
#   sin_qt.sh KOLV EXAMPLES_DIR
set -uo pipefail
kolv=$(realpath "$1") ejemplos=$(realpath "$2")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1
cp "$ejemplos/m10x10.mpc" .
fallos=0

# The loader's trace of one command into traza.txt; the command must succeed.
traza() {
  rm -f "$tmp"/traza.*
  if ! LD_DEBUG=files LD_DEBUG_OUTPUT="$tmp/traza" "$kolv" "$@" >salida.txt 2>&1; then
    echo "FALLO: kolv $* ha terminado con error:" >&2
    cat salida.txt >&2
    fallos=$((fallos + 1))
  fi
  cat "$tmp"/traza.* >traza.txt 2>/dev/null
}

ordenes=(
  "info m10x10.mpc"
  "generar -o g.mpc --filas 8 --columnas 9 --semilla 3"
  "ejecutar KOLV --mapa m10x10.mpc --iteraciones 3 --hormigas 4"
  "serie KOLV4 --mapa m10x10.mpc --iteraciones 2 --hormigas 3 --semilla-inicial 1 --semilla-final 2 --hilos 2"
  "exacto --mapa m10x10.mpc"
  "comparar --referencia m10x10.exacto.sol m10x10.sol"
)
for o in "${ordenes[@]}"; do
  # shellcheck disable=SC2086
  traza $o
  qt=$(grep -o 'file=[^ ]*libQt[^ ]*' traza.txt | sort -u)
  if [[ -n $qt ]]; then
    echo "FALLO: kolv $o carga Qt: $qt" >&2
    fallos=$((fallos + 1))
  fi
done

if [[ -x $(dirname "$kolv")/kolv-grafico ]]; then
  traza frente m10x10.sol -o f.svg
  grep -q 'file=[^ ]*libQt6Gui' traza.txt ||
    { echo "FALLO: la traza de kolv frente no muestra Qt: la comprobación no lo vería" >&2; fallos=$((fallos + 1)); }
fi
# Without kolv-grafico beside it, kolv says it cannot draw, as a build without Qt does.
mkdir solo && cp "$kolv" solo/kolv
if solo/kolv frente m10x10.sol -o f2.svg >salida.txt 2>&1; then
  echo "FALLO: kolv frente sin kolv-grafico no ha fallado" >&2
  fallos=$((fallos + 1))
elif ! grep -q '^kolv: Esta versión de kolv se compiló sin Qt: la orden frente no está disponible$' salida.txt; then
  echo "FALLO: kolv frente sin kolv-grafico no lo explica:" >&2
  cat salida.txt >&2
  fallos=$((fallos + 1))
fi

if ((fallos > 0)); then exit 1; fi
echo "Ninguna orden sin ventana carga Qt"
