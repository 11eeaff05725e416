#!/usr/bin/env bash
# Wall time against CPU time of a whole campaign, for two builds of kolv side by side: 6 algorithms
# × 8 generated maps (10² to 45²) × SEMILLAS seeds (1,440 runs with 30), on HILOS threads, in pairs
# alternated (reference first in odd pairs), with the form's default parameters. Each run starts on a fresh folder. Prints, per build,
# the median wall time, CPU time (user + system) and wall / (CPU / threads): 1 is a campaign bound
# by nothing but its runs.
#   comparar_campanas.sh KOLV KOLV_REFERENCIA [PARES] [HILOS] [SEMILLAS]
set -euo pipefail
nuevo=$(realpath "$1")
referencia=$(realpath "$2")
pares=${3:-3}
hilos=${4:-15}
semillas=${5:-30}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kolv-campanas-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
export LC_ALL=C.UTF-8

mkdir -p "$tmp/mapas"
for n in 10 15 20 25 30 35 40 45; do
  "$nuevo" generar --filas $n --columnas $n --semilla $n --enemigos $((n / 5)) -o "$tmp/mapas/g$n.mpc" >/dev/null
done
{
  printf '[Campaña]\nmapas = mapas/*.mpc\nsemillas = 1-%s\nsalida = res\n' "$semillas"
  for a in KOLV KOLV4 monoKOLV GreedyMO MOACS BiAnt; do
    printf "\n[%s]\nalgoritmo = %s\n" "$a" "$a"
  done
} >"$tmp/c.ini"

# One campaign: prints "wall_s cpu_s".
medir() {
  rm -rf "$tmp/res"
  /usr/bin/time -f '%e %U %S' -o "$tmp/t" "$1" campana "$tmp/c.ini" --hilos "$hilos" --silencio
  awk '{printf "%.2f %.2f\n", $1, $2 + $3}' "$tmp/t"
}
mediana() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

: >"$tmp/nuevo" && : >"$tmp/ref"
for ((p = 1; p <= pares; ++p)); do
  if ((p % 2)); then
    medir "$referencia" >>"$tmp/ref"; medir "$nuevo" >>"$tmp/nuevo"
  else
    medir "$nuevo" >>"$tmp/nuevo"; medir "$referencia" >>"$tmp/ref"
  fi
done
printf '%-10s %8s %8s %22s\n' version pared_s cpu_s 'pared/(cpu/hilos)'
for v in ref nuevo; do
  w=$(cut -d' ' -f1 "$tmp/$v" | mediana)
  c=$(cut -d' ' -f2 "$tmp/$v" | mediana)
  printf '%-10s %8s %8s %22.2f\n' "$v" "$w" "$c" "$(awk -v w="$w" -v c="$c" -v h="$hilos" 'BEGIN {print w / (c / h)}')"
done
