#!/usr/bin/env bash
# Grid and tuning cases of kolv: casos.sh CASE KOLV DATA_FOLDER SOURCE_FOLDER
set -euo pipefail

caso=$1
kolv=$2
datos=$3
fuente=$4
source "$(dirname "${BASH_SOURCE[0]}")/../comun/casos.sh" ajuste

mapas() {
  mkdir -p "$1/mapas"
  cp "$datos/g1_10x10.mpc" "$fuente/examples/m20x20.mpc" "$1/mapas/"
}

# The value of a configuration's constant in a manifest.
constante() {
  python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["configuraciones"][sys.argv[2]][sys.argv[3]])' "$@"
}

# Each case "sed script#line#words" turns $bien into a file that `kolv ORDEN FILE` must refuse
# before any work, telling that line and those words.
rechazados() {
  local orden=$1 f=$2 c guion linea motivo
  shift 2
  for c in "$@"; do
    IFS='#' read -r guion linea motivo <<<"$c"
    printf '%s' "$bien" >"$f"
    sed -i "$guion" "$f"
    ejecutar "$orden" "$f"
    espera_salida 2 "$orden con «$guion»"
    grep -qF "$f:$linea: " "$tmp/err" || falla "«$guion»: no señala la línea $linea: $(cat "$tmp/err")"
    grep -qF "$motivo" "$tmp/err" || falla "«$guion»: no dice «$motivo»: $(cat "$tmp/err")"
    [[ ! -e "${f%.ini}" ]] || falla "«$guion»: empezó el trabajo"
  done
}

case $caso in
rejilla_igual_a_secciones)
  mapas "$tmp"
  cab=$'[Campaña]\nmapas = mapas/*.mpc\nsemillas = 1-2\n'
  printf '%ssalida = rejilla\n\n[K]\nalgoritmo = KOLV\niteraciones = 6\nRHO = 0.3\nhormigas = 2, 3, 4\nALPHA = 0, 1, 3\n' \
    "$cab" >"$tmp/rejilla.ini"
  {
    printf '%ssalida = secciones\n' "$cab"
    for h in 2 3 4; do
      for a in 0 1 3; do
        printf '\n[K_hormigas-%s_ALPHA-%s]\nalgoritmo = KOLV\niteraciones = 6\nhormigas = %s\nALPHA = %s\nRHO = 0.3\n' \
          "$h" "$a" "$h" "$a"
      done
    done
  } >"$tmp/secciones.ini"
  ejecutar campana "$tmp/rejilla.ini" --silencio
  espera_salida 0 "campana con rejilla"
  ejecutar campana "$tmp/secciones.ini" --silencio --hilos 3
  espera_salida 0 "campana con secciones"
  [[ $(ls "$tmp/rejilla/ejecuciones/m20x20" | wc -l) -eq 9 ]] || falla "la rejilla no da 9 configuraciones"
  diff -r -x manifiesto.json -x tiempos.csv "$tmp/rejilla" "$tmp/secciones" >&2 || falla "rejilla y secciones difieren"
  for m in rejilla secciones; do
    python3 -c 'import json,sys; print(json.dumps(json.load(open(sys.argv[1]))["configuraciones"], sort_keys=True))' \
      "$tmp/$m/manifiesto.json" >"$tmp/$m.constantes"
  done
  cmp "$tmp/rejilla.constantes" "$tmp/secciones.constantes" || falla "el manifiesto no guarda las mismas constantes"
  [[ $(constante "$tmp/rejilla/manifiesto.json" K_hormigas-4_ALPHA-3 AlgoritmoKOLV.ALPHA) == 3 ]] || falla "ALPHA en el manifiesto"
  # Each run is the one its own kolv ejecutar --config process gives.
  printf '[AlgoritmoKOLV]\nALPHA=3\nRHO=0.3\n' >"$tmp/k.ini"
  mkdir "$tmp/sola"
  (cd "$tmp/sola" && "$kolv" ejecutar KOLV --mapa "$tmp/mapas/m20x20.mpc" --soluciones m20x20.sol --semilla 2 \
    --iteraciones 6 --hormigas 4 --config "$tmp/k.ini" >/dev/null) || falla "kolv ejecutar --config"
  diff -r "$tmp/sola" "$tmp/rejilla/ejecuciones/m20x20/K_hormigas-4_ALPHA-3/s2" >&2 ||
    falla "la ejecución de la rejilla no es la de kolv ejecutar --config"
  # ALPHA does change the runs: otherwise the comparison above proves nothing.
  ! diff -rq "$tmp/rejilla/ejecuciones/m20x20/K_hormigas-4_ALPHA-0/s2" "$tmp/sola" >/dev/null ||
    falla "ALPHA = 0 y ALPHA = 3 dan lo mismo"
  ;;

constantes_de_cada_configuracion)
  mapas "$tmp"
  printf '[AlgoritmoKOLV]\nBETA=5\nq0=0.9\n' >"$tmp/campana.cfg"
  printf '[AlgoritmoKOLV]\nBETA=1\nRHO=0.2\n[Unidad]\nCapacidad_Adquisicion=9\n' >"$tmp/propio.cfg"
  cat >"$tmp/c.ini" <<'FIN'
[Campaña]
mapas = mapas/m20x20.mpc
semillas = 4
config = campana.cfg

[base]
algoritmo = KOLV
iteraciones = 8

[propio]
algoritmo = KOLV
iteraciones = 8
config = propio.cfg

[clave]
algoritmo = KOLV
iteraciones = 8
AlgoritmoKOLV.RHO = 0.4
Unidad.Capacidad_Adquisicion = 7
config = propio.cfg
ALPHA = 258
FIN
  ejecutar campana "$tmp/c.ini" --silencio
  espera_salida 0 campana
  m="$tmp/c/manifiesto.json"
  # Its key over its file over the campaign's.
  [[ $(constante "$m" base AlgoritmoKOLV.BETA) == 5 && $(constante "$m" base AlgoritmoKOLV.q0) == 0.9 ]] ||
    falla "base no tiene las constantes de la campaña"
  [[ $(constante "$m" propio AlgoritmoKOLV.BETA) == 1 && $(constante "$m" propio AlgoritmoKOLV.RHO) == 0.2 ]] ||
    falla "propio no tiene las de su fichero"
  [[ $(constante "$m" propio AlgoritmoKOLV.q0) == 0.4 ]] || falla "un fichero propio ocupa el lugar del de la campaña"
  [[ $(constante "$m" clave AlgoritmoKOLV.RHO) == 0.4 && $(constante "$m" clave Unidad.Capacidad_Adquisicion) == 7 &&
    $(constante "$m" clave AlgoritmoKOLV.BETA) == 1 && $(constante "$m" clave AlgoritmoKOLV.ALPHA) == 2 ]] ||
    falla "clave no tiene sus claves sobre su fichero"
  # A unit that sees less has its own exact front.
  [[ -f "$tmp/c/referencias/m20x20.exacto.sol" && -f "$tmp/c/referencias/m20x20.propio.exacto.sol" ]] ||
    falla "faltan las referencias propias"
  printf '[AlgoritmoKOLV]\nBETA=1\nRHO=0.4\nALPHA=2\n[Unidad]\nCapacidad_Adquisicion=7\n' >"$tmp/igual.cfg"
  for conf in base:campana.cfg propio:propio.cfg clave:igual.cfg; do
    mkdir "$tmp/${conf%%:*}"
    (cd "$tmp/${conf%%:*}" && "$kolv" ejecutar KOLV --mapa "$tmp/mapas/m20x20.mpc" --soluciones m20x20.sol \
      --semilla 4 --iteraciones 8 --config "$tmp/${conf#*:}" >/dev/null) || falla "kolv ejecutar $conf"
    diff -r "$tmp/${conf%%:*}" "$tmp/c/ejecuciones/m20x20/${conf%%:*}/s4" >&2 || falla "$conf no es su kolv ejecutar --config"
  done
  # Resuming finds every run done with its own constants.
  ejecutar campana "$tmp/c.ini" --analizar --silencio
  espera_salida 0 "campana de nuevo"
  # Six algorithms, each with constants of its own, side by side on six threads of one process.
  mkdir "$tmp/seis"
  cp "$tmp/mapas/m20x20.mpc" "$tmp/seis/"
  printf '[Campaña]\nmapas = m20x20.mpc\nsemillas = 3\n' >"$tmp/seis/c.ini"
  i=0
  for alg in KOLV KOLV4 monoKOLV GreedyMO MOACS BiAnt; do
    i=$((i + 1))
    k="ALPHA=$i\nBETA=$((i % 3))\nRHO=0.0$i\nq0=0.$((9 - i))\nPHI=0.$i\nCTEPOND_N1_RECURSOS=0.$i"
    printf '\n[%s]\nalgoritmo = %s\niteraciones = 6\nhormigas = 3\n%b\n' "$alg" "$alg" "${k//=/ = }" >>"$tmp/seis/c.ini"
    printf '[AlgoritmoKOLV]\n%b\n' "$k" >"$tmp/seis/$alg.cfg"
  done
  ejecutar campana "$tmp/seis/c.ini" --silencio --hilos 6
  espera_salida 0 "campana de seis algoritmos"
  for alg in KOLV KOLV4 monoKOLV GreedyMO MOACS BiAnt; do
    mkdir "$tmp/seis/$alg"
    (cd "$tmp/seis/$alg" && "$kolv" ejecutar "$alg" --mapa ../m20x20.mpc --soluciones m20x20.sol --semilla 3 \
      --iteraciones 6 --hormigas 3 --config "../$alg.cfg" >/dev/null) || falla "kolv ejecutar $alg"
    diff -r "$tmp/seis/$alg" "$tmp/seis/c/ejecuciones/m20x20/$alg/s3" >&2 || falla "$alg no es su kolv ejecutar --config"
  done
  ;;

rejillas_y_constantes_malas)
  mapas "$tmp"
  bien=$'[Campaña]\nmapas = mapas/*.mpc\nsemillas = 1\n\n[A]\nalgoritmo = KOLV\niteraciones = 2\n'
  casos=(
    "\$a hormigas = 2,,3#8#la lista de hormigas tiene un valor vacío"
    "\$a hormigas = 2, 3,#8#valor vacío"
    "\$a RHO = 0.5x#8#RHO: se esperaba un número real"
    "\$a RHO = 1e40#8#RHO: se esperaba un número real"
    "\$a ALPHA = uno#8#ALPHA: se esperaba un número entero"
    "\$a Capacidad_Adquisicion = 5#8#escriba Unidad.Capacidad_Adquisicion o Enemigos.Capacidad_Adquisicion"
    "\$a Unidad.BETA = 5#8#clave desconocida \"Unidad.BETA\""
    "\$a config = no-esta.cfg#8#no se encuentra el fichero de configuración"
    "\$a hormigas = 1, 2, 3, 4, 5, 6, 7, 8, 9, 10\niteraciones = 1, 2, 3, 4, 5, 6, 7, 8, 9, 10\nbarra = 1, 2, 3, 4, 5, 6, 7, 8, 9, 10\nRHO = 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95, 0.99#11#pasa de 1000 configuraciones"
    "\$a [A_hormigas-2]\nalgoritmo = KOLV\n[A]\nhormigas = 2, 3#8#[A_hormigas-2] aparece dos veces"
  )
  rechazados campana "$tmp/c.ini" "${casos[@]}"
  # Two files of one name would give two configurations of one name.
  mkdir "$tmp/x" && touch "$tmp/x/k.cfg" "$tmp/k.cfg"
  printf '%sconfig = x/k.cfg, k.cfg\n' "$bien" >"$tmp/c.ini"
  ejecutar campana "$tmp/c.ini"
  espera_salida 2 "campana con dos ficheros de un nombre"
  grep -qF "[A_config-k] aparece dos veces" "$tmp/err" || falla "nombres repetidos: $(cat "$tmp/err")"
  # The names of a grid: section, then key and value for each list in order; a point is written p.
  printf '%sAlgoritmoKOLV.RHO = 0.05, 0.5\nhormigas = 2, 3 ; dos\n' "$bien" >"$tmp/c.ini"
  ejecutar campana "$tmp/c.ini" --silencio
  espera_salida 0 "campana con nombres de rejilla"
  [[ $(ls "$tmp/c/ejecuciones/m20x20" | tr '\n' ' ') == "A_RHO-0p05_hormigas-2 A_RHO-0p05_hormigas-3 A_RHO-0p5_hormigas-2 A_RHO-0p5_hormigas-3 " ]] ||
    falla "nombres de la rejilla: $(ls "$tmp/c/ejecuciones/m20x20")"
  ;;

carrera_con_respuesta_conocida)
  mapas "$tmp/a"
  cat >"$tmp/a/a.ini" <<'FIN'
[Campaña]
mapas = mapas/*.mpc
semillas = 1-20
salida = res

[Ajuste]
algoritmo = KOLV
hormigas = 4
iteraciones = lista 1 5 500
presupuesto = 60
semilla = 3
FIN
  cp -r "$tmp/a" "$tmp/b"
  ejecutar ajustar "$tmp/a/a.ini" --hilos 1
  espera_salida 0 "ajustar --hilos 1"
  grep -q "^Etapa 1/2 · instancia 5/40 · [0-9]* supervivientes · quedan [0-9]* de 60 ejecuciones$" "$tmp/err" ||
    falla "progreso: $(cat "$tmp/err")"
  r="$tmp/a/res/ajuste"
  # The best elite runs 500 iterations: its section first, ready to paste.
  [[ $(grep -v '^;' "$r/elites.ini" | sed -n '2,5p' | tr '\n' '|') == "[c0003]|algoritmo = KOLV|hormigas = 4|iteraciones = 500|" ]] ||
    falla "élites: $(cat "$r/elites.ini")"
  [[ $(head -n 1 "$r/carrera.csv") == "etapa,instancia,mapa,semilla,candidato,valor,eliminado" ]] || falla "cabecera de carrera.csv"
  # An eliminated candidate runs no more in its stage.
  awk -F, 'NR > 1 { if (fuera[$1 "," $5]) exit 1; if ($7 == 1) fuera[$1 "," $5] = 1 }' "$r/carrera.csv" ||
    falla "un candidato eliminado sigue en la carrera"
  grep -q ',1$' "$r/carrera.csv" || falla "la carrera no elimina a nadie"
  # Its runs are campaign runs: the one of the first line is kolv ejecutar's.
  IFS=, read -r _ _ mapa semilla cand _ < <(sed -n 2p "$r/carrera.csv")
  it=$(awk -F, -v c="$cand" '$1 == c { print $4 }' "$r/candidatos.csv")
  mkdir "$tmp/sola"
  (cd "$tmp/sola" && "$kolv" ejecutar KOLV --mapa "$tmp/a/mapas/$mapa.mpc" --soluciones "$mapa.sol" --semilla "$semilla" \
    --hormigas 4 --iteraciones "$it" >/dev/null) || falla "kolv ejecutar"
  diff -r "$tmp/sola" "$tmp/a/res/ejecuciones/$mapa/$cand/s$semilla" >&2 || falla "la ejecución de la carrera no es la de kolv ejecutar"
  # The same race on 8 threads.
  ejecutar ajustar "$tmp/b/a.ini" --hilos 8 --silencio
  espera_salida 0 "ajustar --hilos 8"
  [[ ! -s "$tmp/err" ]] || falla "--silencio escribe: $(cat "$tmp/err")"
  diff -r -x partes "$tmp/a/res" "$tmp/b/res" >&2 || falla "los hilos cambian la carrera"
  # Run again, it finds every run made and makes none.
  touch "$tmp/antes"
  sleep 0.01
  ejecutar ajustar "$tmp/a/a.ini" --silencio
  espera_salida 0 "ajustar de nuevo"
  [[ -z $(find "$tmp/a/res/ejecuciones" -newer "$tmp/antes") ]] || falla "la carrera repetida rehace ejecuciones"
  diff -r -x partes "$tmp/a/res" "$tmp/b/res" >&2 || falla "la carrera repetida no da lo mismo"
  ;;

carrera_interrumpida_y_reanudada)
  mkdir -p "$tmp/a"
  cp "$fuente/examples/m30x30.mpc" "$tmp/a/"
  printf '[Campaña]\nmapas = m30x30.mpc\nsemillas = 1-50\nsalida = res\n\n[Ajuste]\nalgoritmo = KOLV\niteraciones = 100\nhormigas = entero 2 8\nRHO = real 0.01 0.5\npresupuesto = 120\n' >"$tmp/a/a.ini"
  cp -r "$tmp/a" "$tmp/b"
  interrumpir "$tmp/a/res/ejecuciones" 20 ajustar "$tmp/a/a.ini" --hilos 2
  if [[ $estado -ne 0 ]]; then
    grep -q "ajuste interrumpido" "$tmp/err" || falla "interrumpido sin decirlo: $(cat "$tmp/err")"
    [[ ! -f "$tmp/a/res/ajuste/elites.ini" ]] || falla "élites de una carrera a medias"
  fi
  [[ -z $(find "$tmp/a/res" -name '*.tmp') ]] || falla "quedan carpetas a medias"
  ejecutar ajustar "$tmp/a/a.ini" --silencio
  espera_salida 0 "ajuste reanudado"
  ejecutar ajustar "$tmp/b/a.ini" --silencio
  espera_salida 0 "ajuste seguido"
  diff -r -x partes "$tmp/a/res" "$tmp/b/res" >&2 || falla "reanudado no da la carrera seguida"
  ;;

carrera_como_la_campana_entera)
  mapas "$tmp"
  cat >"$tmp/a.ini" <<'FIN'
[Campaña]
mapas = mapas/*.mpc
semillas = 1-15
salida = carrera

[Ajuste]
algoritmo = KOLV
iteraciones = lista 2 8 30
hormigas = lista 2 5
presupuesto = 150
semilla = 11
FIN
  printf '[Campaña]\nmapas = mapas/*.mpc\nsemillas = 1-15\nsalida = entera\n\n[K]\nalgoritmo = KOLV\niteraciones = 2, 8, 30\nhormigas = 2, 5\n' >"$tmp/c.ini"
  ejecutar ajustar "$tmp/a.ini" --silencio
  espera_salida 0 ajustar
  ejecutar campana "$tmp/c.ini" --silencio
  espera_salida 0 campana
  # The campaign's best by mean rank of hv_ratio over the 30 instances (rank 1 the largest).
  mejor=$(python3 - "$tmp/entera/resultados.csv" <<'FIN'
import csv, collections, sys
v = collections.defaultdict(dict)
for r in csv.DictReader(open(sys.argv[1])):
    if r["indicador"] == "hv_ratio":
        v[(r["mapa"], r["semilla"])][r["configuracion"]] = float(r["valor"])
suma = collections.Counter()
for d in v.values():
    for c, x in d.items():
        suma[c] += sum(y > x for y in d.values()) + (sum(y == x for y in d.values()) + 1) / 2
print(min(suma, key=lambda c: (suma[c], c)))
FIN
)
  elite=$(grep -v '^;' "$tmp/carrera/ajuste/elites.ini" | sed -n '2,5p')
  it=$(sed -n 's/^iteraciones = //p' <<<"$elite")
  h=$(sed -n 's/^hormigas = //p' <<<"$elite")
  [[ $mejor == "K_iteraciones-${it}_hormigas-$h" ]] || falla "la carrera elige $it iteraciones y $h hormigas; la campaña, $mejor"
  # It spends a sixth of the campaign's 180 runs.
  n=$(find "$tmp/carrera/ejecuciones" -mindepth 3 -maxdepth 3 -type d | wc -l)
  [[ $n -eq $(tail -n +2 "$tmp/carrera/ajuste/carrera.csv" | cut -d, -f3-5 | sort -u | wc -l) ]] ||
    falla "las carpetas de ejecución no son las de la carrera"
  ((n * 6 <= 180)) || falla "la carrera gasta $n ejecuciones de 180"
  ;;

ficheros_de_ajuste_malos)
  mapas "$tmp"
  bien=$'[Campaña]\nmapas = mapas/*.mpc\nsemillas = 1-3\n\n[Ajuste]\nalgoritmo = KOLV\npresupuesto = 10\niteraciones = entero 1 5\n'
  casos=(
    "/presupuesto/d#5#falta la clave presupuesto"
    "s/presupuesto = 10/presupuesto = 0/#7#presupuesto: se esperaba un número entero de al menos 1"
    "/algoritmo/d#5#falta la clave algoritmo"
    "s/entero 1 5/5/#5#no tiene ningún parámetro que ajustar"
    "s/entero 1 5/entero 5 1/#8#el mínimo es mayor que el máximo"
    "s/entero 1 5/entero 1.5 5/#8#los extremos de un entero han de ser enteros"
    "s/entero 1 5/real-log 0 1/#8#el mínimo ha de ser mayor que 0"
    "s/entero 1 5/real 0 x/#8#los extremos han de ser números"
    "s/entero 1 5/lista/#8#se esperaba \"lista VALOR VALOR...\""
    "s/entero 1 5/1, 2/#8#un valor fijo no puede ser una lista"
    "\$a indicador = hv_raro#9#indicador desconocido"
    "\$a alfa = 2#9#alfa: se esperaba un número entre 0 y 1"
    "\$a regla = lista RT RX#5#un candidato con los extremos de los dominios no es válido: regla: se esperaba RT o RD"
    "\$a colores = lista 1 2#5#clave desconocida \"colores\""
    "\$a [K]\nalgoritmo = KOLV#9#un fichero de ajuste no lleva configuraciones"
    "\$a [Ajuste]#9#la sección [Ajuste] aparece dos veces"
    "s/semillas = 1-3/semillas = 3-1/#3#menor que la primera"
  )
  rechazados ajustar "$tmp/a.ini" "${casos[@]}"
  printf '%s' "$bien" >"$tmp/a.ini"
  ejecutar ajustar "$tmp/a.ini" --silencio
  espera_salida 0 "el ajuste bueno"
  [[ -f "$tmp/a/ajuste/elites.ini" ]] || falla "la salida por defecto no es el nombre del fichero"
  # A campaign reads the tuning file's section as another reader's.
  printf '%s[A]\nalgoritmo = KOLV\niteraciones = 2\n' "$bien" >"$tmp/c.ini"
  ejecutar campana "$tmp/c.ini" --silencio
  espera_salida 0 "campana con [Ajuste]"
  ejecutar ajustar "$tmp/no-esta.ini"
  espera_salida 2 "ajustar sin fichero"
  grep -q "^kolv: No se puede .* el fichero \"$tmp/no-esta.ini\"" "$tmp/err" || falla "sin fichero: $(cat "$tmp/err")"
  ;;
esac
