#!/usr/bin/env bash
# Every test, after scripts/preparar.sh has built build/ (or $KOLV_DIR):
#  0. the code style (.clang-format), checked by scripts/formato.sh --comprobar;
#  1. the suite of build/;
#  2. the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/
#     (leaks included; Qt's own are suppressed by tests/lsan.supp);
#  3. each fuzz target of tests/fuzz for KOLV_SEGUNDOS_FUZZ seconds (60), built with clang in
#     build-fuzz/, its committed corpus first.
# Ends with one line that counts the tests of both suites and the fuzz targets; fails when a test
# skipped for want of a locale with a decimal comma.
set -euo pipefail
cd "$(dirname "$0")/.."

export QT_QPA_PLATFORM=offscreen
segundos=${KOLV_SEGUNDOS_FUZZ:-60}
base=${KOLV_DIR:-build}
registros=$(mktemp -d "${TMPDIR:-/tmp}/kolv-probar-XXXXXX")
trap 'rm -rf "$registros"' EXIT
# Every test that needs a comma locale and skips for want of one notes it here (tests/comun/LocaleNumerico.h).
export KOLV_SALTOS_LOCALE=$registros/saltos-locale.txt

# ctest's closing line: "N% tests passed, F tests failed out of T".
cuenta() {
  local linea
  linea=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1)
  fallidas=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$linea")
  total=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<<"$linea")
}

echo "== Formato del código"
scripts/formato.sh --comprobar

echo "== Pruebas ($base/)"
ctest --test-dir "$base" --output-on-failure | tee "$registros/normal.txt"
cuenta "$registros/normal.txt"
pasadas=$((total - fallidas)) fallos=$fallidas

echo "== Pruebas con AddressSanitizer y UndefinedBehaviorSanitizer ($base-asan/)"
cmake -S . -B "$base-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLV_SANITIZE=ON -DKOLV_BENCH=OFF >/dev/null
cmake --build "$base-asan"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$base-asan" --output-on-failure --timeout 900 | tee "$registros/asan.txt"
cuenta "$registros/asan.txt"
pasadas=$((pasadas + total - fallidas)) fallos=$((fallos + fallidas))

echo "== Fuzzing, ${segundos} s por objetivo ($base-fuzz/)"
KOLV_DIR_FUZZ="$base-fuzz" tests/fuzz/ejecutar.sh "$segundos" 1 | tee "$registros/fuzz.txt"
pasadas=$((pasadas + $(grep -c ': bien,' "$registros/fuzz.txt")))

echo "probar: $pasadas passed, $fallos failed"
# A skipped comma test is a test that did not run: the run fails.
if [[ -s $KOLV_SALTOS_LOCALE ]]; then
  echo "probar: $(wc -l <"$KOLV_SALTOS_LOCALE") pruebas se saltaron por no haber una configuración regional con coma" \
    "decimal (es_ES.UTF-8, que instala scripts/preparar.sh)" >&2
  exit 1
fi
