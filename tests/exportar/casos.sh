#!/usr/bin/env bash
# casos.sh CASE KOLV EXAMPLES_FOLDER
set -euo pipefail

caso=$1
kolv=$2
ejemplos=$3
source "$(dirname "${BASH_SOURCE[0]}")/../comun/casos.sh" exportar

# A decimal comma in the user's locale must not reach these files.
coma=C.UTF-8
if locale -a 2>/dev/null | grep -qi '^es_ES.utf8$'; then coma=es_ES.UTF-8; fi

cp "$ejemplos/m20x20.mpc" "$ejemplos/m30x30.mpc" "$tmp/"
cd "$tmp"
"$kolv" exacto --mapa m20x20.mpc >/dev/null
"$kolv" ejecutar MOACS --mapa m20x20.mpc --soluciones moacs.sol --iteraciones 30 --hormigas 5 >/dev/null

case $caso in
exportar_formatos)
  LC_ALL=$coma "$kolv" exportar m20x20.exacto.sol moacs.sol >todo.csv
  LC_ALL=$coma "$kolv" exportar --formato puntos m20x20.exacto.sol moacs.sol >puntos.txt
  LC_ALL=$coma "$kolv" exportar --formato json m20x20.exacto.sol moacs.sol -o todo.json
  [[ $(head -n 1 todo.csv) == "fichero,solucion,fr,fs,celdas,camino" ]] || falla "cabecera CSV"
  n1=$(grep -c '^m20x20.exacto.sol,' todo.csv)
  n2=$(grep -c '^moacs.sol,' todo.csv)
  [[ $n1 -ge 2 && $n2 -ge 1 ]] || falla "el CSV no tiene las soluciones de los dos ficheros"
  # Every row: six fields, as many y:x pairs as cells, from the origin to the destination.
  read -r ox oy < <(sed -nE 's/^Origen: \[([0-9]+),([0-9]+)\]/\1 \2/p' < <("$kolv" info m20x20.mpc))
  read -r dx dy < <(sed -nE 's/^Destino: \[([0-9]+),([0-9]+)\]/\1 \2/p' < <("$kolv" info m20x20.mpc))
  tail -n +2 todo.csv | awk -F, -v o="$oy:$ox" -v d="$dy:$dx" '
    NF != 6 { print "campos: " $0; exit 1 }
    { k = split($6, c, " "); if (k != $5 || c[1] != o || c[k] != d) { print "camino: " $0; exit 1 } }' >&2 ||
    falla "filas del CSV mal formadas"
  # The plain points: one block per file, a blank line between them, the CSV's numbers.
  [[ $(grep -c '^$' puntos.txt) -eq 1 ]] || falla "puntos: debe haber una línea en blanco entre ficheros"
  diff <(grep -v '^$' puntos.txt) <(tail -n +2 todo.csv | cut -d, -f3,4 | tr , ' ') >&2 || falla "puntos distintos del CSV"
  # JSON reads back to the same doubles as the CSV text.
  python3 - <<'FIN' || falla "el JSON no dice lo mismo que el CSV"
import csv, json
filas = list(csv.DictReader(open("todo.csv")))
j = json.load(open("todo.json"))
sols = [(f["fichero"], s) for f in j for s in f["soluciones"]]
assert len(sols) == len(filas), (len(sols), len(filas))
for (fich, s), r in zip(sols, filas):
    assert fich == r["fichero"] and s["solucion"] == int(r["solucion"])
    assert s["fr"] == float(r["fr"]) and s["fs"] == float(r["fs"])
    assert s["celdas"] == int(r["celdas"]) == len(s["camino"])
    assert " ".join(f"{y}:{x}" for y, x in s["camino"]) == r["camino"]
FIN
  set +e
  "$kolv" exportar no-esta.sol >/dev/null 2>err
  e1=$?
  "$kolv" exportar --formato xml m20x20.exacto.sol >/dev/null 2>>err
  e2=$?
  set -e
  [[ $e1 -eq 2 && $e2 -eq 2 ]] || falla "exportar con errores terminó con $e1 y $e2: $(cat err)"
  ;;

comparar_formato_largo)
  LC_ALL=$coma "$kolv" comparar --referencia m20x20.exacto.sol --csv tabla.csv --formato csv m20x20.exacto.sol moacs.sol >largo.csv
  LC_ALL=$coma "$kolv" comparar --referencia m20x20.exacto.sol --formato json m20x20.exacto.sol moacs.sol >largo.json
  "$kolv" comparar --referencia m20x20.exacto.sol --csv tabla-c.csv m20x20.exacto.sol moacs.sol >/dev/null
  [[ $(head -n 1 largo.csv) == "referencia,fichero,indicador,valor" ]] || falla "cabecera"
  [[ $(($(wc -l <largo.csv) - 1)) -eq 14 ]] || falla "debe haber 7 indicadores por fichero"
  # --csv is still the old table, written the same with or without --formato.
  LC_ALL=$coma "$kolv" comparar --referencia m20x20.exacto.sol --csv tabla-sola.csv m20x20.exacto.sol moacs.sol >/dev/null
  cmp tabla.csv tabla-sola.csv || falla "--csv cambia con --formato"
  python3 - <<'FIN' || falla "la tabla larga no dice lo mismo que --csv"
import csv, json
largo = list(csv.DictReader(open("largo.csv")))
viejo = {r["fichero"]: r for r in csv.DictReader(open("tabla-c.csv"), delimiter=";")}
nombres = {"soluciones": "soluciones", "hv": "hipervolumen", "hv_ratio": "ratio_hv", "igd_plus": "igd_mas",
           "epsilon": "epsilon", "exactos": "exactos", "cobertura": "cobertura"}
assert [r["indicador"] for r in largo[:7]] == list(nombres)
for r in largo:
    assert r["referencia"] == "m20x20.exacto.sol"
    v, w = float(r["valor"]), float(viejo[r["fichero"]][nombres[r["indicador"]]])
    assert abs(v - w) <= 1e-13 * max(1.0, abs(w)), (r, w)
exacto = {r["indicador"]: float(r["valor"]) for r in largo if r["fichero"] == "m20x20.exacto.sol"}
assert exacto["hv_ratio"] == 1 and exacto["igd_plus"] == 0 and exacto["exactos"] == 1
j = json.load(open("largo.json"))
assert [(x["fichero"], x["indicador"], x["valor"]) for x in j] == [(r["fichero"], r["indicador"], float(r["valor"])) for r in largo]
FIN
  ;;

solucion_cortada)
  # A file cut at a record inside a path, and one that announces far more than it holds: each
  # command that shows solutions (exportar, dibujar, frente) says so on stderr and shows only the
  # whole ones.
  python3 - <<'FIN'
import struct
b = open("m20x20.exacto.sol", "rb").read()
n = struct.unpack_from("<i", b, 0)[0]
# The set record, the first solution whole, then the second solution's record and one cell.
largo = struct.unpack_from("<i", b, 40)[0]
corte = 40 * (1 + 1 + largo + 1 + 1)
assert n >= 2 and corte < len(b)
open("cortado.sol", "wb").write(b[:corte])
open("n.txt", "w").write(str(n))
FIN
  n=$(cat n.txt)
  "$kolv" exportar cortado.sol >cortado.csv 2>err
  grep -qF "el fichero anuncia $n soluciones y contiene 1; se han cargado 1" err || falla "exportar no avisa: $(cat err)"
  [[ $(($(wc -l <cortado.csv) - 1)) -eq 1 ]] || falla "exportar lista la solución cortada"
  "$kolv" dibujar m20x20.mpc --soluciones cortado.sol -o cortado.png >/dev/null 2>err
  grep -qF "el fichero anuncia $n soluciones y contiene 1; se han cargado 1" err || falla "dibujar no avisa: $(cat err)"
  "$kolv" frente cortado.sol --referencia cortado.sol -o cortado.svg >/dev/null 2>err
  [[ $(grep -cF "kolv: aviso: cortado.sol: el fichero anuncia $n soluciones y contiene 1; se han cargado 1" err) -eq 2 ]] ||
    falla "frente no avisa de cada fichero: $(cat err)"
  # Whole files say nothing.
  "$kolv" exportar m20x20.exacto.sol >/dev/null 2>err
  [[ ! -s err ]] || falla "exportar avisa con un fichero entero: $(cat err)"
  "$kolv" frente m20x20.exacto.sol -o entero.png >/dev/null 2>err
  [[ ! -s err ]] || falla "frente avisa con un fichero entero: $(cat err)"
  ;;

*)
  falla "caso desconocido: $caso"
  ;;
esac
