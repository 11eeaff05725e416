#!/bin/bash
# kolv exacto, comparar and frente as a user runs them. Arguments: the kolv binary, the test data folder.
set -u
kolv=$1
datos=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export LC_ALL=C.UTF-8
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }

mapa=$tmp/m20x20.mpc
cp "$datos/exacto/m20x20.mpc" "$mapa"

# The exact front: a file beside the map and a table with the time taken.
out=$("$kolv" exacto --mapa "$mapa") || falla "exacto terminó con error"
[ -f "$tmp/m20x20.exacto.sol" ] || falla "exacto no escribió m20x20.exacto.sol"
grep -q "^Frente exacto: .* ms" <<<"$out" || falla "exacto no dice cuánto tardó: $out"
n=$(grep -c $'^[0-9]*\t' <<<"$out")
grep -q "^$n Soluciones Encontradas y Guardadas" <<<"$out" || falla "la tabla no tiene las $n soluciones anunciadas"
# Set record + per solution one record and its cells: the size is a whole number of 40-byte records.
[ $(( $(stat -c %s "$tmp/m20x20.exacto.sol") % 40 )) -eq 0 ] || falla "fichero de soluciones de tamaño impropio"

# The reference against itself.
out=$("$kolv" comparar --referencia "$tmp/m20x20.exacto.sol" "$tmp/m20x20.exacto.sol" --csv "$tmp/c.csv") || falla "comparar terminó con error"
linea=$(grep "^$tmp/m20x20.exacto.sol"$'\t' <<<"$out")
# Columns after the name and the (empty) group: solutions, HV, ratio, IGD+, epsilon, exact, coverage.
[ "$(cut -f3,5- <<<"$linea")" = "$n"$'\t1\t0\t0\t1\t1' ] || falla "la referencia contra sí misma: $linea"
head -1 "$tmp/c.csv" | grep -q "^fichero;grupo;soluciones;hipervolumen;ratio_hv;igd_mas;epsilon;exactos;cobertura$" || falla "cabecera CSV"

# A colony run compared in a group: the exact front covers it.
"$kolv" ejecutar KOLV --mapa "$mapa" --soluciones "$tmp/k.sol" --iteraciones 20 --hormigas 10 >/dev/null || falla "ejecutar"
out=$("$kolv" comparar --referencia "$tmp/m20x20.exacto.sol" --grupo KOLV "$tmp/k.sol" "$tmp/k.sol" --punto 200,400) || falla "comparar con grupo"
grep -q "^Grupo KOLV (2 ficheros)" <<<"$out" || falla "falta el resumen del grupo: $out"
grep -q "^Cobertura"$'\t'"1"$'\t'"1"$'\t'"0$" <<<"$out" || falla "la referencia exacta no cubre la ejecución: $out"
grep -q "^Punto de referencia: Fr 200, Fs 400$" <<<"$out" || falla "--punto no se usó"

# Plots, drawn by kolv-grafico beside kolv: not in a build without Qt.
if [[ -x $(dirname "$kolv")/kolv-grafico ]]; then
  "$kolv" frente "$tmp/k.sol" --referencia "$tmp/m20x20.exacto.sol" -o "$tmp/f.svg" >/dev/null || falla "frente svg"
  grep -q "Fr (recursos)" "$tmp/f.svg" || falla "el SVG no tiene la etiqueta del eje"
  "$kolv" frente "$tmp/k.sol" -o "$tmp/f.png" >/dev/null || falla "frente png"
  [ "$(head -c 8 "$tmp/f.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || falla "el PNG no es un PNG"
fi

# Errors: non-zero exit and a Spanish message, nothing written.
err() { "$kolv" "$@" >/dev/null 2>"$tmp/err" && falla "debió fallar: $*"; grep -q . "$tmp/err" || falla "sin mensaje: $*"; }
err exacto --mapa "$tmp/no-existe.mpc"
err comparar --referencia "$tmp/m20x20.exacto.sol" "$tmp/k.sol" --punto "x,y"
err comparar --referencia "$tmp/m20x20.exacto.sol" "$tmp/k.sol" --grupo
err comparar --referencia "$tmp/m20x20.exacto.sol"
err comparar --referencia "$tmp/m20x20.exacto.sol" --desconocida "$tmp/k.sol"
err frente "$tmp/k.sol" -o "$tmp/f.jpg"
[ -e "$tmp/f.jpg" ] && falla "frente escribió un .jpg"
head -c 0 /dev/null >"$tmp/vacio.sol"
err comparar --referencia "$tmp/vacio.sol" "$tmp/k.sol"

# A map the exact search cannot treat: the user's error, status 2 and its text alone, no file.
printf '[AlgoritmoKOLV]\nCTEPOND_EV1_ZVO=-1\n' >"$tmp/negativo.ini"
rm -f "$tmp/m20x20.exacto.sol"
"$kolv" exacto --mapa "$mapa" --config "$tmp/negativo.ini" >/dev/null 2>"$tmp/err"
[ $? -eq 2 ] || falla "exacto con pesos negativos no termina con el estado 2"
[ "$(cat "$tmp/err")" = "kolv: El frente exacto necesita pesos CTEPOND_EV1_ZVO y CTEPOND_EV2_ZVO no negativos" ] ||
  falla "exacto con pesos negativos: $(cat "$tmp/err")"
[ -e "$tmp/m20x20.exacto.sol" ] && falla "exacto con pesos negativos escribió el frente"

[ $fallos -eq 0 ] && echo "OK" || exit 1
