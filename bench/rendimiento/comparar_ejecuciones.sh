#!/usr/bin/env bash
# CPU time (user + system) and peak memory of the runs of two builds of kolv, side by side: each
# algorithm runs in pairs (reference first in odd pairs, second in even ones), each run in a fresh
# folder; both builds must leave the same files and print the same output. Prints the median of
# each, and the ratio. The map is the 1024 x 1024 one that `kolv generar --filas 1024 --columnas
# 1024 --semilla 5 --enemigos 20` makes (5 iterations), or MAPA (the form's 500 iterations).
#   comparar_ejecuciones.sh KOLV KOLV_REFERENCIA [PARES] [ITERACIONES]
#   MAPA=examples/m45x45.mpc ALGORITMOS="KOLV KOLV4" comparar_ejecuciones.sh ...
set -euo pipefail
nuevo=$(realpath "$1")
referencia=$(realpath "$2")
pares=${3:-5}
mapa=${MAPA:+$(realpath "$MAPA")}
iteraciones=${4:-$([[ -n $mapa ]] && echo 500 || echo 5)}
algoritmos=${ALGORITMOS:-KOLV KOLV4 monoKOLV MOACS BiAnt}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kolv-comparar-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
export LC_ALL=C.UTF-8

nombre=m1024.mpc
if [[ -n $mapa ]]; then
  nombre=$(basename "$mapa")
  cp "$mapa" "$tmp/$nombre"
else
  "$nuevo" generar --filas 1024 --columnas 1024 --semilla 5 --enemigos 20 -o "$tmp/$nombre" >/dev/null
fi

# One run: prints "cpu_s rss_kb"; its files stay in $tmp/$2. The CPU time is the rusage of the run
# in microseconds (time(1) rounds it to 10 ms, as much as a whole small run costs); the peak
# memory is time(1)'s, whose small process is what the run is forked from.
medir() {
  local kolv=$1 dir=$tmp/$2 alg=$3
  rm -rf "$dir"
  mkdir "$dir"
  cp "$tmp/$nombre" "$dir/"
  (cd "$dir" && python3 -c '
import os, subprocess, sys
with open("salida.txt", "wb") as salida:
    p = subprocess.Popen(sys.argv[1:], stdout=salida, stderr=open("errores.txt", "wb"))
    _, estado, uso = os.wait4(p.pid, 0)
if os.waitstatus_to_exitcode(estado) != 0:
    sys.exit("kolv terminó con el estado %d" % os.waitstatus_to_exitcode(estado))
with open("memoria.txt") as m:
    print("%.6f %s" % (uso.ru_utime + uso.ru_stime, m.read().split()[-1]))
os.remove("memoria.txt")
' /usr/bin/time -f %M -o memoria.txt "$kolv" ejecutar "$alg" --mapa "$nombre" --iteraciones "$iteraciones")
}

mediana() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

printf '%-9s %10s %10s %7s %12s %12s\n' algoritmo cpu_ref_s cpu_s razon rss_ref_MB rss_MB
for alg in $algoritmos; do
  : >"$tmp/ref.txt" && : >"$tmp/new.txt"
  for ((k = 0; k < pares; k++)); do
    if ((k % 2 == 0)); then
      medir "$referencia" ref "$alg" >>"$tmp/ref.txt"
      medir "$nuevo" new "$alg" >>"$tmp/new.txt"
    else
      medir "$nuevo" new "$alg" >>"$tmp/new.txt"
      medir "$referencia" ref "$alg" >>"$tmp/ref.txt"
    fi
    if ! diff -r "$tmp/ref" "$tmp/new" >/dev/null; then
      echo "$alg: las dos versiones dejan ficheros o salidas distintos" >&2
      exit 1
    fi
  done
  cr=$(cut -d' ' -f1 "$tmp/ref.txt" | mediana)
  cn=$(cut -d' ' -f1 "$tmp/new.txt" | mediana)
  mr=$(cut -d' ' -f2 "$tmp/ref.txt" | mediana)
  mn=$(cut -d' ' -f2 "$tmp/new.txt" | mediana)
  awk -v a="$alg" -v cr="$cr" -v cn="$cn" -v mr="$mr" -v mn="$mn" \
    'BEGIN {printf "%-9s %10.4f %10.4f %7.3f %12.1f %12.1f\n", a, cr, cn, cn / cr, mr / 1024, mn / 1024}'
done
