#!/usr/bin/env bash
# Formats the C++ sources of the tree with .clang-format. With --comprobar it changes nothing, lists
# the files that are not formatted and exits 1 when there is any.
#   scripts/formato.sh [--comprobar]
set -euo pipefail
cd "$(dirname "$0")/.."

comprobar=0
case ${1:-} in
  "") ;;
  --comprobar) comprobar=1 ;;
  *) echo "uso: $0 [--comprobar]" >&2; exit 2 ;;
esac

cf=${CLANG_FORMAT:-clang-format}
command -v "$cf" >/dev/null || { echo "formato.sh: no se encuentra $cf (paquete clang-format)" >&2; exit 2; }

mapfile -d '' ficheros < <(git ls-files -z -- '*.cpp' '*.h')
if ((comprobar)); then
  mal=()
  for f in "${ficheros[@]}"; do
    "$cf" --style=file "$f" | cmp -s - "$f" || mal+=("$f")
  done
  if ((${#mal[@]} > 0)); then
    printf 'Sin formato: %s\n' "${mal[@]}" >&2
    echo "${#mal[@]} fichero(s) sin formato: scripts/formato.sh les da formato" >&2
    exit 1
  fi
  echo "Los ${#ficheros[@]} ficheros tienen formato"
else
  "$cf" --style=file -i "${ficheros[@]}"
fi
