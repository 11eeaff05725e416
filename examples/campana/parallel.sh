#!/usr/bin/env bash
# Una campaña repartida en partes con GNU parallel, en esta máquina o en varias por ssh, y unida al
# final.
#   parallel.sh [CAMPAÑA.ini] [PARTES] [MÁQUINAS]
# CAMPAÑA.ini: por defecto campana.ini, junto a este guion; sus resultados van a su «salida».
# PARTES: 8 por defecto. MÁQUINAS: lista para --sshlogin de parallel, p. ej. "8/a,8/b,:".
# En varias máquinas, cada una necesita kolv en la ruta absoluta de KOLV (o en su PATH), rsync, y la
# carpeta de la campaña (con los mapas que su «mapas =» alcanza por ../) en la misma ruta que aquí.
# Una máquina que falla no detiene a las demás, y sus partes se intentan en otra; lo que aun así
# falte lo nombra --unir al final, con la orden que hace solo esas partes.
set -euo pipefail
# The jobs below are quoted for bash (printf %q), whatever the login shell is, or none is set.
export PARALLEL_SHELL=${PARALLEL_SHELL:-$(command -v bash)}
aqui=$(cd "$(dirname "$0")" && pwd)
if [[ ${1:-} == *.ini ]]; then
  campana=$1
  shift
else
  campana=$aqui/campana.ini
fi
[[ -f $campana ]] || { echo "No existe el fichero de campaña $campana" >&2; exit 2; }
dir=$(cd "$(dirname "$campana")" && pwd -P)
campana=$dir/$(basename "$campana")
partes=${1:-8}
maquinas=${2:-}
[[ $partes =~ ^[1-9][0-9]*$ ]] || { echo "PARTES debe ser un número entero positivo y no «$partes»" >&2; exit 2; }
kolv=${KOLV:-kolv}
command -v "$kolv" >/dev/null || { echo "No se encuentra $kolv: póngalo en el PATH o en la variable KOLV" >&2; exit 2; }

# The campaign's output folder as kolv reads it: [Campaña] salida, relative to the file, by default
# the file's name.
salida=$(awk '
  /^[ \t]*\[/ { seccion = tolower($0); gsub(/[ \t\r]/, "", seccion); next }
  seccion == "[campaña]" && /^[ \t]*salida[ \t]*=/ {
    v = $0; sub(/^[^=]*=[ \t]*/, "", v); sub(/[ \t]+;.*$/, "", v); sub(/[ \t\r]+$/, "", v); print v; exit
  }' "$campana")
[[ -n $salida ]] || salida=$(basename "$campana" .ini)

if [[ -z $maquinas ]]; then
  # Cada parte con un hilo: parallel ya pone una parte por núcleo.
  cd "$dir"
  parallel "$kolv" campana "$campana" --silencio --hilos 1 --parte {}/"$partes" ::: $(seq "$partes") || true
  exec "$kolv" campana "$campana" --unir
fi

# Varias máquinas: kolv se busca allí con la misma ruta, que por eso debe ser absoluta.
if [[ $kolv != /* ]]; then
  kolv=$(command -v "$kolv")
fi
echo "Comprobando kolv y rsync en cada máquina..." >&2
if ! parallel --nonall --tag --sshlogin "$maquinas" \
  "command -v $kolv >/dev/null || { echo falta $kolv; exit 1; }; command -v rsync >/dev/null || { echo falta rsync; exit 1; }; cd $dir || exit 1" >&2; then
  echo "Alguna máquina no tiene $kolv, rsync o la carpeta $dir (véanse las líneas de arriba): no se empieza ninguna parte" >&2
  exit 1
fi
# Each part sends back just its own finished runs and its part file, packed once it ended; other
# parts' half-written folders on the same host stay there.
paquete=$(dirname "$salida")/.parte-{}-de-$partes.tar
printf -v trabajo "%q campana %q --silencio --hilos 1 --parte {}/%s && cd %q && tar -cf ../%s partes/{}-de-%s.json \$(sed -n %q partes/{}-de-%s.json)" \
  "$kolv" "$campana" "$partes" "$salida" "$(basename "$paquete")" "$partes" 's/.*"carpeta": "\([^"]*\)".*/\1/p' "$partes"
# --return brings each package to the same place relative to the folder parallel runs in.
cd "$dir"
# A part that fails (its host died) is tried again on another host.
parallel --sshlogin "$maquinas" --retries 2 --workdir "$dir" --return "$paquete" --cleanup "$trabajo" \
  ::: $(seq "$partes") || true
mkdir -p "$salida"
for k in $(seq "$partes"); do
  p=${paquete//\{\}/$k}
  [[ -f $p ]] || continue
  tar -C "$salida" -xf "$p"
  rm -f "$p"
done
exec "$kolv" campana "$campana" --unir
