#!/usr/bin/env bash
# Draws the layer graph of docs/arquitectura.md from the build's own targets: CMake writes the links
# between the project's libraries and programs (--graphviz), tred drops the links a longer path
# already implies, and dot lays it out. Needs cmake and graphviz (dot, tred).
#   scripts/grafo-capas.sh [SALIDA.svg]     (por defecto docs/img/capas.svg)
set -euo pipefail
cd "$(dirname "$0")/.."
salida=${1:-docs/img/capas.svg}
for p in cmake dot tred; do
  command -v "$p" >/dev/null || { echo "Falta $p (paquetes cmake y graphviz)" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Only the project's own targets: no external libraries, no benchmarks, tests or fuzzers.
cat >"$tmp/CMakeGraphVizOptions.cmake" <<'FIN'
set(GRAPHVIZ_GRAPH_NAME "capas")
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_IGNORE_TARGETS "^bench_" "^tests?_" "^tst_" "^fuzz_" "^kolv_prueba$")
FIN
cmake -S . -B "$tmp" -G Ninja -DBUILD_TESTING=OFF --graphviz="$tmp/capas.dot" >"$tmp/cmake.log" 2>&1 ||
  { cat "$tmp/cmake.log" >&2; exit 1; }

# The legend explains CMake's shapes, which the page explains in words. kolv's edge to kolv-grafico
# is only build order (kolv starts it at run time, it links nothing of it).
sed -e '/^subgraph clusterLegend/,/^}/d' -e '/\/\/ kolv -> kolv-grafico$/d' \
    -e 's/^node \[/graph [ rankdir = "TB", nodesep = "0.3", ranksep = "0.45" ];\nnode [ fontname = "Liberation Sans", style = filled, fillcolor = "#f4f4f4",/' \
    "$tmp/capas.dot" >"$tmp/limpio.dot"
tred "$tmp/limpio.dot" >"$tmp/reducido.dot"
mkdir -p "$(dirname "$salida")"
dot -Tsvg "$tmp/reducido.dot" -o "$salida"
echo "$salida"
