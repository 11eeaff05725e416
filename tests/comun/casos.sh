# The frame every shell case file sources: casos.sh NAME (with $kolv set) gives the C.UTF-8 locale,
# a fresh folder $tmp removed on exit, and the helpers to fail and to run kolv.
export LC_ALL=C.UTF-8

tmp=$(mktemp -d "${TMPDIR:-/tmp}/kolv-$1-XXXXXX")
trap 'rm -rf "$tmp"' EXIT

falla() {
  echo "FALLO: $*" >&2
  exit 1
}

# Runs kolv with its output in $tmp/out and $tmp/err; sets $estado.
ejecutar() {
  set +e
  "$kolv" "$@" >"$tmp/out" 2>"$tmp/err"
  estado=$?
  set -e
}

espera_salida() {
  local esperado=$1
  shift
  [[ $estado -eq $esperado ]] || falla "$* terminó con $estado y no con $esperado; stderr: $(cat "$tmp/err")"
}

# Runs kolv ARGS... in the background and sends it SIGINT once FOLDER holds N solutions files (at
# most 10 s later); its standard error in $tmp/err, its status in $estado.
interrumpir() {
  local carpeta=$1 n=$2 pid
  shift 2
  set +e
  "$kolv" "$@" 2>"$tmp/err" &
  pid=$!
  for _ in $(seq 200); do
    [[ $(find "$carpeta" -name '*.sol' 2>/dev/null | wc -l) -ge $n ]] && break
    sleep 0.05
  done
  kill -INT $pid
  wait $pid
  estado=$?
  set -e
}
