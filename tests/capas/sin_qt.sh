#!/usr/bin/env bash
# The window-less commands of kolv map no Qt library: each runs under the dynamic loader's trace of
# every object it maps (linked or loaded later), which must name none of Qt. A drawing command,
# handed to kolv-grafico, must show Qt in the same trace, so the check is known to see it; without
# kolv-grafico, kolv says it cannot draw (or analyse a campaign).
#   sin_qt.sh KOLV EXAMPLES_DIR
set -uo pipefail
kolv=$(realpath "$1") ejemplos=$(realpath "$2")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1
cp "$ejemplos/m10x10.mpc" .
printf '[Campaña]\nmapas = m10x10.mpc\nsemillas = 1-2\n\n[A]\nalgoritmo = KOLV\niteraciones = 3\nhormigas = 4\ntraza = si\n' >c.ini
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
  "campana c.ini --silencio"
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
  traza campana c.ini --silencio --analizar
  grep -q 'file=[^ ]*libQt6Gui' traza.txt ||
    { echo "FALLO: kolv campana --analizar no pasa a kolv-grafico" >&2; fallos=$((fallos + 1)); }
  [[ -s c/analisis/pruebas.csv ]] || { echo "FALLO: kolv campana --analizar no analiza" >&2; fallos=$((fallos + 1)); }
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
# The same for a campaign to analyse, before it runs anything.
sed 's/^semillas = .*/semillas = 3-4/' c.ini >c2.ini
if solo/kolv campana c2.ini --analizar >salida.txt 2>&1; then
  echo "FALLO: kolv campana --analizar sin kolv-grafico no ha fallado" >&2
  fallos=$((fallos + 1))
elif ! grep -q '^kolv: Esta versión de kolv se compiló sin Qt: la orden campana --analizar no está disponible$' salida.txt ||
  [[ -e c2 ]]; then
  echo "FALLO: kolv campana --analizar sin kolv-grafico no lo explica o ha empezado la campaña:" >&2
  cat salida.txt >&2
  fallos=$((fallos + 1))
fi

if ((fallos > 0)); then exit 1; fi
echo "Ninguna orden sin ventana carga Qt"
