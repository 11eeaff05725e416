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
