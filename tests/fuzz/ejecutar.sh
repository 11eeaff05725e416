#!/usr/bin/env bash
# Builds the fuzz targets with clang (build-fuzz/, or $KOLV_DIR_FUZZ) and runs each of them for N
# seconds, all at once, each with J workers:  tests/fuzz/ejecutar.sh [N] [J] [objetivo...]
# Inputs found go to <build>/corpus/<objetivo>, crashes to <build>/hallazgos/<objetivo>/; the
# committed seeds of tests/fuzz/corpus/ are read, never written. Exits non-zero on any finding.
set -euo pipefail
cd "$(dirname "$0")/../.."

segundos=${1:-60}
trabajadores=${2:-1}
shift $(( $# > 2 ? 2 : $# )) || true
objetivos=("$@")
((${#objetivos[@]})) || objetivos=(mapa soluciones configuracion eventos colonia campana)
dir=${KOLV_DIR_FUZZ:-build-fuzz}
mkdir -p "$dir"
# The targets work in a scratch folder of their own: every path they get is absolute.
dir=$(realpath "$dir")
semillas=$(realpath tests/fuzz/corpus)

if ! command -v clang++ >/dev/null; then
  echo "ejecutar.sh: falta clang++ (paquetes clang y libclang-rt-14-dev)" >&2
  exit 1
fi
CXX=clang++ cmake -S . -B "$dir" -G Ninja -DKOLV_FUZZ=ON -DKOLV_GUI=OFF -DKOLV_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" --target $(printf 'fuzz_%s ' "${objetivos[@]}")

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
pids=()
for o in "${objetivos[@]}"; do
  mkdir -p "$dir/corpus/$o" "$dir/hallazgos/$o" "$dir/registros"
  opciones=(-max_total_time="$segundos" -timeout=30 -rss_limit_mb=2048 -max_len=20000
            -artifact_prefix="$dir/hallazgos/$o/" -print_final_stats=1)
  if ((trabajadores > 1)); then opciones+=(-fork="$trabajadores" -ignore_crashes=0); fi
  "$dir/tests/fuzz/fuzz_$o" "${opciones[@]}" "$dir/corpus/$o" "$semillas/$o" \
    >"$dir/registros/$o.txt" 2>&1 &
  pids+=($!)
done

fallos=0
for i in "${!objetivos[@]}"; do
  o=${objetivos[$i]}
  if wait "${pids[$i]}"; then estado=bien; else estado=FALLO; fallos=1; fi
  # The last progress line counts every input run, by all the workers.
  ejecuciones=$(grep -Eo '^#[0-9]+' "$dir/registros/$o.txt" | tail -n 1 | tr -d '#' || true)
  echo "fuzz_$o: $estado, ${ejecuciones:-?} entradas en ${segundos} s (registro: $dir/registros/$o.txt)"
  if [[ $estado == FALLO ]]; then tail -n 40 "$dir/registros/$o.txt"; ls -la "$dir/hallazgos/$o"; fi
done
exit $fallos
