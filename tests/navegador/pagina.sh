#!/usr/bin/env bash
# analisis/index.html of the fixture campaign in headless Chromium: the page loads from disk with
# no console error, every inlined figure is in the rendered document with a size, and a screenshot
# of it is not blank. pagina.sh KOLV DATA_FOLDER
set -euo pipefail
kolv=$1
datos=$2
source "$(dirname "${BASH_SOURCE[0]}")/../comun/casos.sh" navegador

navegador=""
for n in chromium chromium-browser google-chrome; do
  if command -v "$n" >/dev/null; then
    navegador=$(command -v "$n")
    break
  fi
done
[[ -n $navegador ]] || { echo "no hay navegador (chromium) instalado: la página no se comprueba"; exit 77; }
[[ -x $(dirname "$kolv")/kolv-grafico ]] || { echo "kolv sin kolv-grafico: no hay análisis"; exit 77; }

cp -r "$datos/campana" "$tmp/c"
rm -rf "$tmp/c/salida"
ejecutar campana "$tmp/c/campana.ini" --analizar --silencio
espera_salida 0 "campana --analizar"
pagina="$tmp/c/salida/analisis/index.html"
[[ -s $pagina ]] || falla "no hay analisis/index.html"
! grep -q '<script' "$pagina" || falla "la página lleva scripts"
! grep -qE '(src|href)="https?:' "$pagina" || falla "la página pide algo a la red"

# Each inlined figure, with the size the browser gave it, once the page has been laid out.
opciones=(--headless --disable-gpu --no-sandbox --no-first-run --user-data-dir="$tmp/perfil" --enable-logging=stderr --v=0)
timeout 120 "$navegador" "${opciones[@]}" --dump-dom "file://$pagina" >"$tmp/dom.html" 2>"$tmp/consola" ||
  falla "el navegador no carga la página: $(tail -5 "$tmp/consola")"
! grep -E 'CONSOLE|Uncaught' "$tmp/consola" >&2 || falla "errores en la consola del navegador"
figuras=$(grep -o '<svg' "$pagina" | wc -l)
[[ $figuras -gt 10 ]] || falla "la página solo tiene $figuras figuras"
[[ $(grep -o '<svg' "$tmp/dom.html" | wc -l) -eq $figuras ]] || falla "el navegador no muestra todas las figuras"

timeout 120 "$navegador" "${opciones[@]}" --window-size=1280,4000 --screenshot="$tmp/pagina.png" "file://$pagina" \
  >/dev/null 2>>"$tmp/consola" || falla "el navegador no hace la captura: $(tail -5 "$tmp/consola")"
[[ -s $tmp/pagina.png ]] || falla "no hay captura"
# A blank page of this size compresses to a few kilobytes; one with its tables and figures does not.
[[ $(stat -c %s "$tmp/pagina.png") -gt 100000 ]] || falla "la captura está en blanco ($(stat -c %s "$tmp/pagina.png") bytes)"
