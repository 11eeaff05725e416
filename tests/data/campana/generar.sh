#!/usr/bin/env bash
# Rebuilds the fixture campaign's salida/ folder with a built kolv, in the layout a campaign
# writes: referencias/<mapa>.exacto.sol, ejecuciones/<mapa>/<conf>/s<semilla>/<mapa>.sol and
# traza.csv, resultados.csv and tiempos.csv. Then writes the expected statistics with scipy (esperado/).
# Usage: tests/data/campana/generar.sh build/cli/kolv
set -euo pipefail
kolv=$(realpath "$1")
cd "$(dirname "$0")"
rm -rf salida mapas
mkdir -p mapas salida/referencias
cp ../../../examples/m10x10.mpc ../../../examples/m20x20.mpc mapas/
export LC_ALL=C
declare -A opciones=([KOLV-RT]="KOLV --regla RT --iteraciones 15 --hormigas 8" [KOLV-RD]="KOLV --regla RD --iteraciones 15 --hormigas 8"
                     [MOACS]="MOACS --iteraciones 4 --hormigas 3")
echo "mapa,configuracion,algoritmo,semilla,indicador,valor" > salida/resultados.csv
for mapa in m10x10 m20x20; do
  "$kolv" exacto --mapa "mapas/$mapa.mpc" --soluciones "salida/referencias/$mapa.exacto.sol" > /dev/null
  for conf in KOLV-RT KOLV-RD MOACS; do
    for s in 1 2 3 4 5 6 7 8; do
      dir="salida/ejecuciones/$mapa/$conf/s$s"
      mkdir -p "$dir"
      (cd "$dir" && "$kolv" ejecutar ${opciones[$conf]} --mapa "../../../../../mapas/$mapa.mpc" --soluciones "$mapa.sol" \
        --semilla "$s" --traza traza.csv > /dev/null)
      rm -f "$dir"/*.txt
      "$kolv" comparar --referencia "salida/referencias/$mapa.exacto.sol" "$dir/$mapa.sol" --csv /tmp/fila.csv > /dev/null
      alg=${opciones[$conf]%% *}
      tail -1 /tmp/fila.csv | awk -F';' -v m=$mapa -v c=$conf -v a=$alg -v s=$s \
        '{print m","c","a","s",soluciones,"$3; print m","c","a","s",hv,"$4; print m","c","a","s",hv_ratio,"$5;
          print m","c","a","s",igd_plus,"$6; print m","c","a","s",epsilon,"$7; print m","c","a","s",exactas,"$8}' \
        >> salida/resultados.csv
    done
  done
done
# Made-up CPU times at a fixed cost per iteration of each configuration (0.25, 0.5 and 0.125 s), so
# that the time to target in seconds is the one in iterations times that cost.
echo "mapa,configuracion,semilla,segundos,segundos_cpu" > salida/tiempos.csv
for mapa in m10x10 m20x20; do
  for conf in KOLV-RT KOLV-RD MOACS; do
    for s in 1 2 3 4 5 6 7 8; do
      case $conf in KOLV-RT) cpu=3.75 ;; KOLV-RD) cpu=7.5 ;; MOACS) cpu=0.5 ;; esac
      echo "$mapa,$conf,$s,$cpu,$cpu" >> salida/tiempos.csv
    done
  done
done
/usr/bin/python3 esperado.py
