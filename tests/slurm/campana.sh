#!/usr/bin/env bash
# The example campaign on a private Slurm cluster, through the example's unchanged job scripts:
# 4 parts and their merge give the files of a one-process campaign, and a failed part cancels the
# merge and leaves a folder that --unir refuses until that part alone is run again. The cluster goes
# down on every way out.
# Arguments: the kolv binary, scripts/slurm-local.sh, the examples folder.
set -u
# Absolute: the jobs and the submissions run from the campaign's copy, not from here.
kolv=$(readlink -f "$1")
local_sh=$(readlink -f "$2")
ejemplos=$(readlink -f "$3")
export LC_ALL=C.UTF-8
# The daemons live in sbin, which a root shell opened with plain su leaves out of its PATH.
export PATH=$PATH:/usr/sbin:/sbin

omitir() {
  echo "Omitida: $*"
  exit 77
}
for p in slurmctld slurmd munged mungekey sbatch scontrol; do
  command -v "$p" >/dev/null || omitir "no está instalado $p (paquetes slurm-wlm y munge, que instala scripts/preparar.sh)"
done
[ "$(id -u)" -eq 0 ] || omitir "el clúster privado de scripts/slurm-local.sh necesita ser root"

fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }

# Start time of a process, or nothing once it has ended (a PID is reused).
inicio_de() {
  local e
  e=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | awk '{ print $1, $20 }')
  [ -n "$e" ] && [ "${e%% *}" != Z ] && echo "${e#* }"
}

# A run killed before its trap could act left its cluster up: stop those whose test has ended.
for viejo in "${TMPDIR:-/tmp}"/kolv-slurm-*; do
  [ -f "$viejo/dueno" ] || continue
  read -r pid inicio <"$viejo/dueno"
  [ "$(inicio_de "$pid")" = "$inicio" ] && continue
  echo "Se para el clúster que dejó una ejecución anterior en $viejo"
  "$local_sh" down "$viejo/cluster" >/dev/null 2>&1
  rm -rf "$viejo"
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/kolv-slurm-XXXXXX")
echo "$$ $(inicio_de $$)" >"$tmp/dueno"
cluster=$tmp/cluster
subido=0
bajar() {
  ((subido)) && "$local_sh" down "$cluster" >/dev/null
  subido=0
}
trap 'bajar; rm -rf "$tmp"' EXIT
trap 'exit 130' INT TERM HUP

ahora() { date +%s%N; }
segundos() { printf '%d.%03d s' $((($2 - $1) / 1000000000)) $(((($2 - $1) / 1000000) % 1000)); }

campana=campana/campana.ini
[ -f "$ejemplos/$campana" ] || { echo "FALLO: no existe $ejemplos/$campana"; exit 1; }
lanzar=$ejemplos/campana/slurm/lanzar.sh

# Output folder of a campaign file: its "salida" key, relative to it, or the file's own name.
salida_de() {
  local s
  s=$(sed -n 's/^[[:space:]]*salida[[:space:]]*=[[:space:]]*//p' "$1" | sed 's/[[:space:]]*;.*//; s/[[:space:]]*$//' | head -n 1)
  [ -n "$s" ] || s=$(basename "$1" .ini)
  case $s in /*) echo "$s" ;; *) echo "$(dirname "$1")/$s" ;; esac
}

# A copy of the examples for each campaign, without any output a run in place left there.
copia() {
  mkdir -p "$1"
  cp -r "$ejemplos/." "$1/"
  rm -rf "$(salida_de "$1/$campana")"
}

# The states of a job, one line per task of an array.
estados() { scontrol show job -o "$1" 2>/dev/null | grep -o 'JobState=[A-Z_]*' | cut -d= -f2; }

# Everything but the stop ends by then, so that the stop fits before ctest's timeout kills the test
# with no chance to bring the cluster down.
limite=$((SECONDS + 360))
queda() { echo $((limite > SECONDS ? limite - SECONDS : 1)); }

# Waits until every task of the job has ended; false after two minutes (a hang, not a slow run).
esperar() {
  local fin=$((SECONDS + 120)) e
  ((fin < limite)) || fin=$limite
  while ((SECONDS < fin)); do
    e=$(estados "$1")
    [ -n "$e" ] && ! grep -qvE '^(COMPLETED|FAILED|CANCELLED|TIMEOUT|NODE_FAIL|OUT_OF_MEMORY|BOOT_FAIL|DEADLINE|PREEMPTED)$' <<<"$e" && return 0
    sleep 0.1
  done
  return 1
}

registros() {
  for f in "$1"/kolv-*.out; do
    [ -f "$f" ] && { echo "--- $f"; cat "$f"; }
  done
}

# Submits the campaign of folder $1 in 4 parts; sets $matriz and $union.
enviar() {
  local ids
  ids=$(cd "$1" && "$lanzar" "$campana" 4 2>"$tmp/lanzar.txt") ||
    { falla "lanzar.sh no encoló la campaña de $1: $(cat "$tmp/lanzar.txt")"; return 1; }
  cat "$tmp/lanzar.txt"
  read -r matriz union <<<"$ids"
  [[ $matriz =~ ^[0-9]+$ && $union =~ ^[0-9]+$ ]] || { falla "lanzar.sh no dio dos trabajos: «$ids»"; return 1; }
}

# A merged output folder holds what the one-process campaign wrote.
como_un_proceso() {
  cmp -s "$ref/resultados.csv" "$1/resultados.csv" || falla "resultados.csv de $1 difiere del de un proceso"
  [ -s "$1/manifiesto.json" ] || falla "la unión no escribió $1/manifiesto.json"
  diff -r "$ref/referencias" "$1/referencias" >"$tmp/diff.txt" || falla "los frentes exactos de $1 difieren de los de un proceso: $(head -n 20 "$tmp/diff.txt")"
  [ -d "$ref/ejecuciones" ] || falla "la campaña en un proceso no escribió ejecuciones/"
  diff -r "$ref/ejecuciones" "$1/ejecuciones" >"$tmp/diff.txt" || falla "las ejecuciones de $1 difieren de las de un proceso: $(head -n 20 "$tmp/diff.txt")"
}

# The one-process campaign every Slurm result is compared with.
uno=$tmp/uno
copia "$uno"
timeout "$(queda)" "$kolv" campana "$uno/$campana" --silencio || falla "la campaña en un proceso terminó con error"
ref=$(salida_de "$uno/$campana")

t0=$(ahora)
subido=1
if ! "$local_sh" up "$cluster" >"$tmp/up.txt" 2>&1; then
  cat "$tmp/up.txt"
  falla "el clúster no arrancó"
  exit 1
fi
t1=$(ahora)
export SLURM_CONF=$cluster/slurm.conf
grep -qx "export SLURM_CONF=$SLURM_CONF" "$tmp/up.txt" || falla "up no dice qué SLURM_CONF exportar: $(cat "$tmp/up.txt")"
echo "Arranque del clúster: $(segundos "$t0" "$t1")"

# Four parts and the merge give what one process gives.
bien=$tmp/bien
copia "$bien"
export KOLV=$kolv
if enviar "$bien"; then
  if ! esperar "$union"; then
    falla "la unión no terminó en dos minutos: $(scontrol show job -o "$union")"
  fi
  t2=$(ahora)
  echo "Campaña en 4 partes y unión: $(segundos "$t1" "$t2")"
  [ "$(estados "$matriz" | sort | uniq -c | awk '{ print $1, $2 }')" = "4 COMPLETED" ] ||
    falla "las partes no terminaron todas bien: $(estados "$matriz" | tr '\n' ' ')"
  [ "$(estados "$union")" = COMPLETED ] || falla "la unión terminó en $(estados "$union")"
  sal=$(salida_de "$bien/$campana")
  for k in 1 2 3 4; do
    [ -f "$sal/partes/$k-de-4.json" ] || falla "falta partes/$k-de-4.json"
  done
  como_un_proceso "$sal"
  ((fallos == 0)) || registros "$bien"
else
  t2=$(ahora)
fi

# A part that fails: the merge job is cancelled and the incomplete folder is refused by hand.
cat >"$tmp/kolv-roto" <<ROTO
#!/bin/sh
case " \$* " in *" --parte 3/4 "*) echo "parte 3 rota a propósito" >&2; exit 1 ;; esac
exec "$kolv" "\$@"
ROTO
chmod +x "$tmp/kolv-roto"
roto=$tmp/roto
copia "$roto"
export KOLV=$tmp/kolv-roto
if enviar "$roto"; then
  esperar "$union" || falla "la unión tras una parte fallida no terminó en dos minutos: $(scontrol show job -o "$union")"
  esperar "$matriz" || falla "las partes no terminaron en dos minutos"
  [ "$(estados "$union")" = CANCELLED ] || falla "la unión tras una parte fallida terminó en $(estados "$union"), no cancelada"
  [ "$(estados "$matriz" | sort | uniq -c | awk '{ print $1, $2 }' | tr '\n' ' ')" = "3 COMPLETED 1 FAILED " ] ||
    falla "las partes debían acabar 3 bien y 1 mal: $(estados "$matriz" | tr '\n' ' ')"
  sal=$(salida_de "$roto/$campana")
  [ -f "$sal/partes/3-de-4.json" ] && falla "la parte fallida dejó partes/3-de-4.json"
  for k in 1 2 4; do
    [ -f "$sal/partes/$k-de-4.json" ] || falla "la parte $k no dejó partes/$k-de-4.json"
  done
  antes=$(cat "$sal/resultados.csv" 2>/dev/null)
  timeout "$(queda)" "$kolv" campana "$roto/$campana" --unir >"$tmp/unir.txt" 2>&1
  rc=$?
  # A refusal is status 2; anything else is a crash or a merge that went through.
  [ $rc -eq 2 ] || falla "--unir de una carpeta a la que le falta una parte terminó con $rc, no 2: $(cat "$tmp/unir.txt")"
  # Part 3 of 4 holds a quarter of the example's 48 runs.
  # Part 3 of 4 holds the runs whose index in the campaign's order is 2 modulo 4.
  total=$(($(wc -l <"$ref/tiempos.csv") - 1))
  faltan=$(( total >= 3 ? (total - 3) / 4 + 1 : 0 ))
  grep -q "Faltan $faltan ejecuciones" "$tmp/unir.txt" ||
    falla "--unir no dice que faltan las $faltan ejecuciones de la parte 3: $(cat "$tmp/unir.txt")"
  [ "$(cat "$sal/resultados.csv" 2>/dev/null)" = "$antes" ] || falla "--unir escribió resultados.csv de una campaña incompleta"

  # The remedy users are told: the failed part alone again, given N, then the merge.
  export KOLV=$kolv
  slurm=$ejemplos/campana/slurm
  if otra=$(cd "$roto" && sbatch --parsable --array=3 "$slurm/parte.sbatch" "$roto/$campana" 4) &&
    union=$(cd "$roto" && sbatch --parsable --dependency="afterok:${otra%%;*}" --kill-on-invalid-dep=yes \
      "$slurm/unir.sbatch" "$roto/$campana"); then
    esperar "${union%%;*}" || falla "la unión tras repetir la parte 3 no terminó en dos minutos"
    [ "$(estados "${otra%%;*}")" = COMPLETED ] || falla "la parte 3 repetida terminó en $(estados "${otra%%;*}")"
    [ "$(estados "${union%%;*}")" = COMPLETED ] || falla "la unión tras repetir la parte 3 terminó en $(estados "${union%%;*}")"
    como_un_proceso "$sal"
  else
    falla "no se pudo encolar la parte 3 otra vez y su unión"
  fi
  ((fallos == 0)) || registros "$roto"
fi

# Down: every recorded daemon ends.
cp "$cluster/pids" "$tmp/pids"
t3=$(ahora)
"$local_sh" down "$cluster" >/dev/null || falla "down terminó con error"
subido=0
t4=$(ahora)
echo "Parada: $(segundos "$t3" "$t4")"
while read -r programa pid inicio; do
  [ "$(inicio_de "$pid")" = "$inicio" ] && falla "$programa ($pid) sigue en marcha tras down"
done <"$tmp/pids"
[ -e "$cluster/pids" ] && falla "down dejó el fichero de PID"

[ $fallos -eq 0 ] && echo "OK" || exit 1
