#!/usr/bin/env bash
# Campaign cases of kolv: casos.sh CASE KOLV DATA_FOLDER SOURCE_FOLDER
set -euo pipefail

caso=$1
kolv=$2
datos=$3
fuente=$4
source "$(dirname "${BASH_SOURCE[0]}")/../comun/casos.sh" campana

# A campaign folder with two small maps and one configuration of every algorithm.
preparar_campana() {
  local d=$1
  mkdir -p "$d/mapas"
  cp "$datos/g1_10x10.mpc" "$d/mapas/"
  cp "$fuente/examples/m20x20.mpc" "$d/mapas/"
  cat >"$d/c.ini" <<'FIN'
[Campaña]
mapas = mapas/*.mpc   ; los dos
semillas = 3-7/2
salida = res

[KOLV-RT]
algoritmo = KOLV
iteraciones = 15
hormigas = 4
estadisticas = si
traza = si

[KOLV-RD]
algoritmo = KOLV
regla = RD
orden = pLBD
barra = 70
iteraciones = 15
hormigas = 4

[KOLV4]
algoritmo = KOLV4
iteraciones = 10
hormigas = 3
traza = si

[mono]
algoritmo = monoKOLV
iteraciones = 15
hormigas = 4
sin-refinar = si
traza = si

[Greedy]
algoritmo = GreedyMO
iteraciones = 15
traza = si

[MOACS_BL]
algoritmo = MOACS
iteraciones = 15
hormigas = 4
busqueda-local = 2
salud = 800
recursos = 1500

[BiAnt]
algoritmo = BiAnt
iteraciones = 15
hormigas = 4
radio-zvo = 6

[Análisis]
etiqueta_fr = Recursos
FIN
}

# The kolv ejecutar options that each configuration above stands for, run in the run's folder.
declare -A opciones=(
  [KOLV-RT]="KOLV --iteraciones 15 --hormigas 4 --estadisticas --traza traza.csv"
  [KOLV-RD]="KOLV --regla RD --orden pLBD --barra 70 --iteraciones 15 --hormigas 4"
  [KOLV4]="KOLV4 --iteraciones 10 --hormigas 3 --traza traza.csv"
  [mono]="monoKOLV --iteraciones 15 --hormigas 4 --sin-refinar --traza traza.csv"
  [Greedy]="GreedyMO --iteraciones 15 --traza traza.csv"
  [MOACS_BL]="MOACS --iteraciones 15 --hormigas 4 --busqueda-local 2 --salud 800 --recursos 1500"
  [BiAnt]="BiAnt --iteraciones 15 --hormigas 4 --radio-zvo 6"
)

# A campaign of 40 short runs on one map, for the cases that end it in every way.
preparar_corta() {
  local d=$1
  mkdir -p "$d/mapas"
  cp "$fuente/examples/m20x20.mpc" "$d/mapas/"
  cat >"$d/c.ini" <<'FIN'
[Campaña]
mapas = mapas/*.mpc
semillas = 1-20
salida = res

[A]
algoritmo = KOLV
iteraciones = 40
hormigas = 4

[B]
algoritmo = MOACS
iteraciones = 20
hormigas = 4
FIN
}

# The run folders a campaign holds (finished, not being written) and those its manifest and
# journals record; both as sorted lists of folders.
carpetas_hechas() { (cd "$1" && find ejecuciones -mindepth 3 -maxdepth 3 -type d ! -name '*.tmp' 2>/dev/null | sort); }
carpetas_registradas() {
  { cat "$1/manifiesto.json" "$1/diario.jsonl" "$1"/partes/*.json "$1"/partes/*.diario.jsonl 2>/dev/null || true; } |
    { grep -o '"carpeta": *"[^"]*"' || true; } | sed 's/.*"\([^"]*\)"$/\1/' | sort -u
}

# ejecutar, but a kolv that blocks (on a FIFO, a device) is stopped after 10 s and fails.
a_tiempo() {
  set +e
  timeout 10 "$kolv" "$@" >"$tmp/out" 2>"$tmp/err"
  estado=$?
  set -e
}

# No more runs lost than were in flight: every finished folder but at most `hilos` is recorded.
pocas_perdidas() {
  local res=$1 hilos=$2 que=$3 perdidas
  perdidas=$(comm -23 <(carpetas_hechas "$res") <(carpetas_registradas "$res") | wc -l)
  [[ $perdidas -le $hilos ]] || falla "$que: $perdidas ejecuciones terminadas sin registrar (más que los $hilos hilos)"
}

# Same files, same bytes, in two output folders (the manifest and the times aside).
mismos_ficheros() {
  diff -r -x manifiesto.json -x tiempos.csv -x partes "$1" "$2" >&2 || falla "$1 y $2 no tienen los mismos ficheros"
}

case $caso in
ejecuciones_iguales_a_ejecutar)
  preparar_campana "$tmp/c"
  ejecutar campana "$tmp/c/c.ini" --silencio
  espera_salida 0 campana
  n=0
  for mapa in g1_10x10 m20x20; do
    for conf in "${!opciones[@]}"; do
      for s in 3 5 7; do
        d="$tmp/sola-$mapa-$conf-$s"
        mkdir "$d"
        read -r -a args <<<"${opciones[$conf]}"
        (cd "$d" && "$kolv" ejecutar "${args[0]}" --mapa "$tmp/c/mapas/$mapa.mpc" --soluciones "$mapa.sol" \
          --semilla "$s" "${args[@]:1}" >/dev/null) || falla "kolv ejecutar ${opciones[$conf]} no funciona"
        diff -r "$d" "$tmp/c/res/ejecuciones/$mapa/$conf/s$s" >&2 || falla "la ejecución $mapa $conf s$s no es la de kolv ejecutar"
        n=$((n + 1))
      done
    done
  done
  [[ $(find "$tmp/c/res/ejecuciones" -mindepth 3 -maxdepth 3 -type d | wc -l) -eq $n ]] || falla "sobran o faltan carpetas de ejecución"
  # Exact fronts: the campaign's limits, or the configuration's own.
  "$kolv" exacto --mapa "$tmp/c/mapas/m20x20.mpc" --soluciones "$tmp/ref.sol" >/dev/null
  cmp "$tmp/ref.sol" "$tmp/c/res/referencias/m20x20.exacto.sol" || falla "referencia distinta de kolv exacto"
  "$kolv" exacto --mapa "$tmp/c/mapas/m20x20.mpc" --salud 800 --recursos 1500 --soluciones "$tmp/ref2.sol" >/dev/null
  cmp "$tmp/ref2.sol" "$tmp/c/res/referencias/m20x20.MOACS_BL.exacto.sol" || falla "referencia con otros límites distinta"
  [[ -f "$tmp/c/res/referencias/m20x20.BiAnt.exacto.sol" ]] || falla "falta la referencia con otro radio"
  # The table: header, 6 indicators per run in run order, values as kolv comparar computes them.
  r="$tmp/c/res/resultados.csv"
  [[ $(head -n 1 "$r") == "mapa,configuracion,algoritmo,semilla,indicador,valor" ]] || falla "cabecera de resultados.csv"
  [[ $(($(wc -l <"$r") - 1)) -eq $((n * 6)) ]] || falla "resultados.csv no tiene 6 filas por ejecución"
  [[ $(sed -n 2p "$r" | cut -d, -f1-5) == "g1_10x10,KOLV-RT,KOLV,3,soluciones" ]] || falla "primera fila"
  [[ $(sed -n 8p "$r" | cut -d, -f1-5) == "g1_10x10,KOLV-RT,KOLV,5,soluciones" ]] || falla "orden de las filas"
  "$kolv" comparar --referencia "$tmp/c/res/referencias/m20x20.exacto.sol" --csv "$tmp/cmp.csv" \
    "$tmp/c/res/ejecuciones/m20x20/KOLV-RT/s5/m20x20.sol" >/dev/null
  hv_comparar=$(sed -n 2p "$tmp/cmp.csv" | cut -d';' -f4)
  hv_campana=$(grep '^m20x20,KOLV-RT,KOLV,5,hv,' "$r" | cut -d, -f6)
  awk -v a="$hv_comparar" -v b="$hv_campana" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= 1e-9 * (a < 0 ? -a : a) + 1e-12) }' ||
    falla "hv de la campaña ($hv_campana) distinto del de kolv comparar ($hv_comparar)"
  grep -q '"ficheros"' "$tmp/c/res/manifiesto.json" || falla "manifiesto sin huellas"
  h=$(sha256sum "$r" | cut -d' ' -f1)
  grep -q "\"resultados.csv\": \"$h\"" "$tmp/c/res/manifiesto.json" || falla "la huella de resultados.csv no está en el manifiesto"
  ;;

hilos_no_cambian_nada)
  preparar_campana "$tmp/c"
  cp -r "$tmp/c" "$tmp/d"
  cp -r "$tmp/c" "$tmp/e"
  ejecutar campana "$tmp/c/c.ini" --silencio --hilos 1
  espera_salida 0 "campana --hilos 1"
  ejecutar campana "$tmp/d/c.ini" --silencio --hilos 4
  espera_salida 0 "campana --hilos 4"
  mismos_ficheros "$tmp/c/res" "$tmp/d/res"
  # The reports follow the user's decimal separator, as kolv ejecutar's do; the table does not.
  if locale -a 2>/dev/null | grep -qi '^es_ES.utf8$'; then
    LC_ALL=es_ES.UTF-8 "$kolv" campana "$tmp/e/c.ini" --silencio || falla "campana con coma decimal"
    cmp "$tmp/c/res/resultados.csv" "$tmp/e/res/resultados.csv" || falla "resultados.csv cambia con el idioma"
  fi
  ;;

reanuda_lo_que_falta)
  preparar_campana "$tmp/c"
  ejecutar campana "$tmp/c/c.ini" --silencio
  espera_salida 0 campana
  cp -r "$tmp/c/res" "$tmp/entera"
  intacta="$tmp/c/res/ejecuciones/m20x20/KOLV-RT/s3/m20x20.sol"
  antes=$(stat -c %i "$intacta")
  rm -r "$tmp/c/res/ejecuciones/g1_10x10/MOACS_BL/s5" "$tmp/c/res/resultados.csv"
  printf 'x' >>"$tmp/c/res/ejecuciones/m20x20/BiAnt/s7/m20x20.sol"
  touch "$tmp/c/res/ejecuciones/m20x20/Greedy/s3/sobra.txt"
  mkdir "$tmp/c/res/ejecuciones/m20x20/mono/s5.tmp"
  rm "$tmp/c/res/ejecuciones/g1_10x10/KOLV4/s7/traza.csv"
  ejecutar campana "$tmp/c/c.ini"
  espera_salida 0 "campana otra vez"
  mismos_ficheros "$tmp/entera" "$tmp/c/res"
  [[ $(stat -c %i "$intacta") == "$antes" ]] || falla "rehízo una ejecución que estaba bien"
  [[ $(grep -c '^\[' "$tmp/err") -eq 4 ]] || falla "debía rehacer 4 ejecuciones: $(cat "$tmp/err")"
  # Asking for traces where there were none redoes just those runs, which then have theirs.
  sed -i '/^\[KOLV-RD\]/a traza = si' "$tmp/c/c.ini"
  ejecutar campana "$tmp/c/c.ini"
  espera_salida 0 "campana con más trazas"
  [[ $(grep -c '^\[' "$tmp/err") -eq 6 ]] || falla "debía rehacer las 6 ejecuciones de KOLV-RD: $(cat "$tmp/err")"
  [[ $(ls "$tmp"/c/res/ejecuciones/*/KOLV-RD/s*/traza.csv | wc -l) -eq 6 ]] || falla "las ejecuciones de KOLV-RD no tienen traza"
  [[ $(stat -c %i "$intacta") == "$antes" ]] || falla "rehízo una ejecución de otra configuración"
  diff -r -x traza.csv "$tmp/entera/ejecuciones" "$tmp/c/res/ejecuciones" >&2 || falla "la traza cambió los ficheros de KOLV-RD"
  sed -i '/^\[KOLV-RD\]/{n;d}' "$tmp/c/c.ini"
  ejecutar campana "$tmp/c/c.ini" --rehacer --silencio
  espera_salida 0 "campana --rehacer"
  [[ $(stat -c %i "$intacta") != "$antes" ]] || falla "--rehacer no rehízo nada"
  mismos_ficheros "$tmp/entera" "$tmp/c/res"
  ;;

interrumpida_y_reanudada)
  preparar_campana "$tmp/c"
  # Long runs, so that the signal finds some in progress.
  sed -i 's/^iteraciones = .*/iteraciones = 1000/' "$tmp/c/c.ini"
  cp -r "$tmp/c" "$tmp/d"
  interrumpir "$tmp/c/res/ejecuciones" 2 campana "$tmp/c/c.ini" --hilos 2
  [[ $estado -ne 0 ]] || falla "interrumpida y terminó con 0: $(cat "$tmp/err")"
  grep -q '"completa": false' "$tmp/c/res/manifiesto.json" || falla "el manifiesto no dice que está a medias"
  [[ -z $(find "$tmp/c/res" -name '*.tmp') ]] || falla "quedan carpetas a medias"
  [[ ! -f "$tmp/c/res/resultados.csv" ]] || falla "escribió resultados.csv sin terminar"
  ejecutar campana "$tmp/c/c.ini" --silencio
  espera_salida 0 "campana reanudada"
  ejecutar campana "$tmp/d/c.ini" --silencio
  espera_salida 0 "campana seguida"
  mismos_ficheros "$tmp/c/res" "$tmp/d/res"
  ;;

partes_con_gnu_parallel)
  command -v parallel >/dev/null || { echo "sin GNU parallel (paquete parallel)"; exit 77; }
  cp -r "$fuente/examples" "$tmp/e"
  rm -rf "$tmp/e/campana/resultados"
  cp -r "$tmp/e" "$tmp/f"
  KOLV=$kolv bash "$tmp/e/campana/parallel.sh" 3 >"$tmp/out" 2>"$tmp/err" || falla "parallel.sh: $(cat "$tmp/err")"
  ls "$tmp/e/campana/resultados/partes/" | sort | tr '\n' ' ' | grep -qx '1-de-3.json 2-de-3.json 3-de-3.json ' ||
    falla "no están las tres partes"
  ejecutar campana "$tmp/f/campana/campana.ini" --silencio
  espera_salida 0 "campana en un proceso"
  cmp "$tmp/e/campana/resultados/resultados.csv" "$tmp/f/campana/resultados/resultados.csv" ||
    falla "las partes unidas no dan el resultados.csv de un proceso"
  mismos_ficheros "$tmp/e/campana/resultados" "$tmp/f/campana/resultados"
  # Two "hosts" through an ssh that runs here: the campaign file given, each part returning only
  # its own runs, the same merge. A host without rsync stops it before any part.
  command -v rsync >/dev/null || { echo "sin rsync: no se prueba el reparto entre máquinas"; exit 0; }
  cat >"$tmp/ssh" <<'FIN'
#!/usr/bin/env bash
while [[ $# -gt 0 && $1 == -* ]]; do case $1 in -o | -p | -l | -S | -i) shift 2 ;; *) shift ;; esac; done
anfitrion=$1
shift
[[ ${1:-} == -- ]] && shift
[[ $anfitrion == sin-rsync ]] && PATH=/nonexistent
exec bash -c "$*"
FIN
  chmod +x "$tmp/ssh"
  rm -rf "$tmp/e/campana/resultados"
  sed -i 's|^salida = .*|salida = otra/res|' "$tmp/e/campana/campana.ini"
  mv "$tmp/e/campana/campana.ini" "$tmp/e/campana/c2.ini"
  PARALLEL="--ssh $tmp/ssh" KOLV=$kolv bash "$tmp/e/campana/parallel.sh" "$tmp/e/campana/c2.ini" 3 "1/a,1/b" \
    >"$tmp/out" 2>"$tmp/err" || falla "parallel.sh en dos máquinas: $(cat "$tmp/err")"
  cmp "$tmp/e/campana/otra/res/resultados.csv" "$tmp/f/campana/resultados/resultados.csv" ||
    falla "las partes de dos máquinas no dan el resultados.csv de un proceso"
  [[ -z $(find "$tmp/e/campana" -name '.parte-*.tar') ]] || falla "quedan los paquetes de las partes"
  set +e
  PARALLEL="--ssh $tmp/ssh" KOLV=$kolv bash "$tmp/e/campana/parallel.sh" "$tmp/e/campana/c2.ini" 3 "1/a,1/sin-rsync" \
    >"$tmp/out" 2>"$tmp/err"
  estado=$?
  set -e
  [[ $estado -ne 0 ]] || falla "parallel.sh con una máquina sin rsync terminó bien"
  grep -q 'no se empieza ninguna parte' "$tmp/err" || falla "no dice qué falta en la máquina: $(cat "$tmp/err")"
  ;;

una_parte_no_corre_dos_veces)
  command -v flock >/dev/null || { echo "sin flock (util-linux)"; exit 77; }
  preparar_campana "$tmp/c"
  mkdir -p "$tmp/c/res/partes" "$tmp/c/res/ejecuciones/g1_10x10/KOLV-RT/s3.tmp"
  touch "$tmp/c/res/ejecuciones/g1_10x10/KOLV-RT/s3.tmp/de-la-otra-copia"
  # kolv run while flock holds a lock file (-x exclusive, -s shared) for another process.
  con_bloqueo() {
    set +e
    flock "$1" "$2" "$kolv" "${@:3}" >"$tmp/out" 2>"$tmp/err"
    estado=$?
    set -e
  }
  # Another process runs part 2/3: a second copy of it is refused and leaves its runs alone...
  con_bloqueo -x "$tmp/c/res/partes/.2-de-3.en-curso" campana "$tmp/c/c.ini" --silencio --parte 2/3
  espera_salida 2 "la misma parte dos veces"
  grep -q "La parte 2/3 de la campaña de .* ya se está ejecutando en otro proceso" "$tmp/err" || falla "mensaje: $(cat "$tmp/err")"
  [[ -e "$tmp/c/res/ejecuciones/g1_10x10/KOLV-RT/s3.tmp/de-la-otra-copia" ]] || falla "borró lo que la otra copia escribía"
  # ...the whole campaign and a merge need the folder alone...
  for extra in "" "--unir"; do
    con_bloqueo -s "$tmp/c/res/.en-curso" campana "$tmp/c/c.ini" --silencio $extra
    espera_salida 2 "la campaña entera ${extra} junto a una parte"
    grep -q "ya se está ejecutando o uniendo en otro proceso" "$tmp/err" || falla "mensaje: $(cat "$tmp/err")"
  done
  [[ -e "$tmp/c/res/ejecuciones/g1_10x10/KOLV-RT/s3.tmp/de-la-otra-copia" ]] || falla "borró lo que la otra copia escribía"
  # ...while the other parts run beside it, and then every part merges.
  con_bloqueo -x "$tmp/c/res/partes/.2-de-3.en-curso" campana "$tmp/c/c.ini" --silencio --parte 1/3
  espera_salida 0 "otra parte a la vez"
  con_bloqueo -s "$tmp/c/res/.en-curso" campana "$tmp/c/c.ini" --silencio --parte 3/3
  espera_salida 0 "otra parte a la vez"
  ejecutar campana "$tmp/c/c.ini" --silencio --parte 2/3
  espera_salida 0 "la parte cuando la otra copia acabó"
  ejecutar campana "$tmp/c/c.ini" --silencio --unir
  espera_salida 0 "unir las tres partes"
  ;;

unir_rechaza_lo_que_no_cuadra)
  preparar_campana "$tmp/c"
  cp -r "$tmp/c" "$tmp/a"
  cp -r "$tmp/c" "$tmp/b"
  cp -r "$tmp/c" "$tmp/una"
  ejecutar campana "$tmp/a/c.ini" --silencio --parte 1/2
  espera_salida 0 "parte 1/2"
  ejecutar campana "$tmp/b/c.ini" --silencio --parte 2/2
  espera_salida 0 "parte 2/2"
  [[ ! -f "$tmp/a/res/resultados.csv" ]] || falla "una parte escribió resultados.csv"
  ejecutar campana "$tmp/c/c.ini" --unir "$tmp/a/res"
  espera_salida 2 "unir sin una parte"
  grep -q 'Faltan' "$tmp/err" || falla "no dice qué falta: $(cat "$tmp/err")"
  grep -qF "Son de las partes 2/2" "$tmp/err" || falla "no nombra la parte que falta: $(cat "$tmp/err")"
  grep -qF "kolv campana $tmp/c/c.ini --parte 2/2" "$tmp/err" || falla "no da la orden de la parte que falta: $(cat "$tmp/err")"
  # A copy of a map that differs: which part made the run, and that the map is another.
  cp -r "$tmp/b" "$tmp/otro-mapa"
  printf '\0' >>"$tmp/otro-mapa/mapas/g1_10x10.mpc"
  ejecutar campana "$tmp/otro-mapa/c.ini" --silencio --parte 2/2
  espera_salida 0 "parte 2/2 con otra copia del mapa"
  ejecutar campana "$tmp/c/c.ini" --unir "$tmp/a/res" "$tmp/otro-mapa/res"
  espera_salida 2 "unir con otra copia del mapa"
  grep -qF "(parte 2/2 en $(hostname)" "$tmp/err" || falla "no dice qué parte hizo la ejecución: $(cat "$tmp/err")"
  grep -qF "se hizo con otra copia del mapa" "$tmp/err" || falla "no dice que el mapa es otro: $(cat "$tmp/err")"
  mkdir -p "$tmp/c/res/ejecuciones/g1_10x10/KOLV-RT/s5.tmp"
  printf 'x' >>"$tmp/b/res/ejecuciones/m20x20/KOLV-RT/s3/m20x20.sol"
  ejecutar campana "$tmp/c/c.ini" --unir "$tmp/a/res" "$tmp/b/res"
  espera_salida 2 "unir con un fichero cambiado"
  grep -q 'SHA-256' "$tmp/err" || falla "no dice qué fichero no cuadra: $(cat "$tmp/err")"
  ejecutar campana "$tmp/b/c.ini" --silencio --parte 2/2 --rehacer
  espera_salida 0 "parte 2/2 rehecha"
  # The same runs, from a campaign file that reads otherwise.
  sed -i 's/^semillas = .*/semillas = 3,5,7/' "$tmp/b/c.ini"
  ejecutar campana "$tmp/b/c.ini" --silencio --parte 2/2
  espera_salida 0 "parte 2/2 de la otra campaña"
  ejecutar campana "$tmp/c/c.ini" --unir "$tmp/a/res" "$tmp/b/res"
  espera_salida 2 "unir con una parte de otra campaña"
  grep -q 'otra campaña' "$tmp/err" || falla "no dice que es de otra campaña: $(cat "$tmp/err")"
  cp "$tmp/c/c.ini" "$tmp/b/c.ini"
  ejecutar campana "$tmp/b/c.ini" --silencio --parte 2/2
  espera_salida 0 "parte 2/2 otra vez"
  ejecutar campana "$tmp/c/c.ini" --unir "$tmp/a/res" "$tmp/b/res"
  espera_salida 0 "unir"
  [[ -z $(find "$tmp/c/res" -name '*.tmp') ]] || falla "la unión deja carpetas a medias"
  ejecutar campana "$tmp/una/c.ini" --silencio
  espera_salida 0 "campana en un proceso"
  mismos_ficheros "$tmp/una/res" "$tmp/c/res"
  ;;

ficheros_de_campana_malos)
  mkdir -p "$tmp/m/mapas"
  cp "$datos/g1_10x10.mpc" "$tmp/m/mapas/"
  bien=$'[Campaña]\nmapas = mapas/*.mpc\nsemillas = 1-2\n\n[A]\nalgoritmo = KOLV\niteraciones = 5\n'
  # Each case: the text that replaces or is added to a good file, the line and the words of the reason.
  casos=(
    "s/iteraciones = 5/iteracines = 5/#7#clave desconocida \"iteracines\""
    "s/iteraciones = 5/iteraciones = muchas/#7#se esperaba un número entero"
    "s/iteraciones = 5/iteraciones = 0x10/#7#se esperaba un número entero"
    "s/algoritmo = KOLV/algoritmo = ACO/#6#algoritmo desconocido"
    "s/algoritmo = KOLV/algoritmo = KOLV;x/#6#algoritmo desconocido \"KOLV;x\""
    "s|mapas/\\*.mpc|mapas/*.mpc otros/*.mpc|;#2#ningún fichero coincide con \"otros/*.mpc\""
    "s/semillas = 1-2/semillas = 5-1/#3#menor que la primera"
    "s/semillas = 1-2/semillas = 1,x/#3#semilla no válida"
    "s/semillas = 1-2/semillas = 1,2,1/#3#aparece dos veces"
    "\$a [A]\nalgoritmo = MOACS#8#[A] aparece dos veces"
    "\$a [b c]\nalgoritmo = MOACS#8#nombre de configuración no válido"
    "\$a regla = RX#8#se esperaba RT o RD"
    "\$a barra = 101#8#no puede ser mayor que 100"
    "\$a sin-refinar = quizá#8#se esperaba si o no"
    "\$a hormigas = -1#5#no puede ser negativo"
    "\$a salud = 1.5#8#se esperaba un número"
    "/algoritmo = KOLV/d#5#falta la clave algoritmo"
    "s/\\[Campaña\\]/[Campana]/#1#falta la sección [Campaña]"
    "2i salida_x = y#2#clave desconocida \"salida_x\" en [Campaña]"
    "2i config = no-esta.ini#2#no se encuentra el fichero de configuración"
    "s/iteraciones = 5/iteraciones 5/#7#se esperaba clave = valor"
    "1i mapas = x#1#se esperaba clave = valor"
    "\$a iteraciones = 6#8#la clave iteraciones aparece dos veces en [A]"
  )
  for c in "${casos[@]}"; do
    IFS='#' read -r guion linea motivo <<<"$c"
    printf '%s' "$bien" >"$tmp/m/c.ini"
    sed -i "$guion" "$tmp/m/c.ini"
    ejecutar campana "$tmp/m/c.ini"
    espera_salida 2 "campana con «$guion»"
    grep -qF "$tmp/m/c.ini:$linea: " "$tmp/err" || falla "«$guion»: no señala la línea $linea: $(cat "$tmp/err")"
    grep -qF "$motivo" "$tmp/err" || falla "«$guion»: no dice «$motivo»: $(cat "$tmp/err")"
    [[ ! -e "$tmp/m/c" ]] || falla "«$guion»: empezó la campaña"
  done
  # The good file itself runs, and an [Análisis] section is left to its own reader.
  printf '%s[Análisis]\ncualquier = cosa\ncualquier = otra\nlo que sea\n' "$bien" >"$tmp/m/c.ini"
  ejecutar campana "$tmp/m/c.ini" --silencio
  espera_salida 0 "campana buena"
  [[ -f "$tmp/m/c/resultados.csv" ]] || falla "la salida por defecto no es el nombre del fichero"
  # A campaign file that is missing, a folder or a device: the verdict every reader gives, with or
  # without the analysis.
  mkdir "$tmp/m/carpeta.ini"
  for f in "$tmp/m/no-esta.ini" "$tmp/m/carpeta.ini" /dev/null; do
    ejecutar campana "$f"
    espera_salida 2 "campana $f"
    linea=$(cat "$tmp/err")
    [[ $linea == "kolv: No se puede "*" el fichero \"$f\": "* ]] || falla "campana $f: $linea"
    ejecutar campana "$f" --analizar
    espera_salida 2 "campana $f --analizar"
    [[ $(cat "$tmp/err") == "$linea" ]] || falla "campana $f --analizar: $(cat "$tmp/err") y no $linea"
  done
  # An output folder that cannot be made: its path and the reason in Spanish.
  touch "$tmp/m/fichero"
  sed -i '2i salida = fichero/res' "$tmp/m/c.ini"
  ejecutar campana "$tmp/m/c.ini" --silencio
  espera_salida 2 "campana con la salida bajo un fichero"
  grep -qx "kolv: No se puede usar la ruta \"$tmp/m/fichero/res\": una parte de la ruta no es una carpeta" "$tmp/err" ||
    falla "salida imposible: $(cat "$tmp/err")"
  for parte in 4/3 0/3 1/0 1/2x 4294967297/4294967298 3 /2; do
    ejecutar campana "$tmp/m/c.ini" --parte "$parte"
    espera_salida 2 "--parte $parte"
    grep -qF -- "--parte espera K/N" "$tmp/err" || falla "--parte $parte: $(cat "$tmp/err")"
  done
  ;;

analisis_tras_la_campana)
  [[ -x $(dirname "$kolv")/kolv-grafico ]] || { echo "kolv sin kolv-grafico: no hay análisis"; exit 77; }
  preparar_campana "$tmp/c"
  cp -r "$tmp/c" "$tmp/p"
  cp -r "$tmp/c" "$tmp/malo"
  ejecutar campana "$tmp/c/c.ini" --analizar --silencio
  espera_salida 0 "campana --analizar"
  [[ ! -s "$tmp/err" ]] || falla "--silencio y aun así escribe: $(cat "$tmp/err")"
  a="$tmp/c/res/analisis"
  for f in pruebas.csv friedman.csv resumen.csv tablas/hv_ratio.md tablas/hv_ratio.tex superficies/g1_10x10.csv \
           convergencia/m20x20.csv graficos/cajas_g1_10x10_hv.png graficos/superficies_m20x20.svg graficos/convergencia_g1_10x10.png; do
    [[ -s $a/$f ]] || falla "campana --analizar no escribe analisis/$f"
  done
  # The configurations with traza = si, and only those, have convergence curves.
  [[ $(tail -n +2 "$a/convergencia/m20x20.csv" | cut -d, -f1 | sort -u | tr '\n' ' ') == "Greedy KOLV-RT KOLV4 mono " ]] ||
    falla "la convergencia no es la de las configuraciones con traza: $(cut -d, -f1 "$a/convergencia/m20x20.csv" | sort -u)"
  # Each run's wall and CPU time; the CPU time of its thread is never more than the wall time.
  [[ $(head -n 1 "$tmp/c/res/tiempos.csv") == "mapa,configuracion,semilla,segundos,segundos_cpu" ]] ||
    falla "tiempos.csv: $(head -n 1 "$tmp/c/res/tiempos.csv")"
  awk -F, 'NR > 1 && !($5 >= 0 && $5 <= $4 + 0.002) { exit 1 }' "$tmp/c/res/tiempos.csv" ||
    falla "tiempos de CPU imposibles: $(cat "$tmp/c/res/tiempos.csv")"
  cp -r "$a" "$tmp/analisis"
  cp "$tmp/c/res/manifiesto.json" "$tmp/manifiesto.json"
  # The same analysis but for what comes from the runs' CPU times, which no two executions share:
  # tiempos.csv, the time to target in seconds and its figures on the page and in the manifest.
  sin_cpu() {
    rm -rf "$2" && cp -r "$1" "$2" && rm -r "$2/graficos" "$2/objetivos_segundos"
    python3 - "$1" "$2" <<'FIN'
import json, re, sys
origen, destino = sys.argv[1], sys.argv[2]
pagina = open(origen + "/index.html", encoding="utf-8").read()
pagina = re.sub(r"<figure>(?:(?!</figure>).)*?<figcaption>tiempo_objetivo_.*?</figure>\n", "", pagina, flags=re.S)
open(destino + "/index.html", "w", encoding="utf-8").write(pagina)
m = json.load(open(origen + "/manifiesto.json", encoding="utf-8"))
m["entrada"].pop("tiempos.csv", None)
m["ficheros"] = {k: v for k, v in m["ficheros"].items()
                 if not re.match(r"objetivos_segundos/|index\.html$|graficos/tiempo_objetivo_", k)}
json.dump(m, open(destino + "/manifiesto.json", "w", encoding="utf-8"), indent=2, sort_keys=True)
FIN
  }
  mismo_analisis() {
    sin_cpu "$1" "$tmp/sin_cpu_1" && sin_cpu "$2" "$tmp/sin_cpu_2" && diff -r "$tmp/sin_cpu_1" "$tmp/sin_cpu_2" >&2
  }

  # Resumed, it redoes only the missing run and analyses the whole campaign again.
  intacta="$tmp/c/res/ejecuciones/m20x20/KOLV-RT/s3/m20x20.sol"
  antes=$(stat -c %i "$intacta")
  rm -r "$tmp/c/res/ejecuciones/g1_10x10/KOLV-RD/s5" "$a"
  ejecutar campana "$tmp/c/c.ini" --analizar
  espera_salida 0 "campana --analizar reanudada"
  [[ $(grep -c '^\[' "$tmp/err") -eq 1 ]] || falla "debía rehacer 1 ejecución: $(cat "$tmp/err")"
  [[ $(stat -c %i "$intacta") == "$antes" ]] || falla "rehízo una ejecución que estaba bien"
  grep -q '"tiempos.csv"' "$a/manifiesto.json" || falla "el manifiesto del análisis no da tiempos.csv entre sus entradas"
  mismo_analisis "$tmp/analisis" "$a" || falla "el análisis de la campaña reanudada no es el de la entera"

  # On a finished folder it runs nothing and leaves the campaign's files alone.
  cp "$tmp/c/res/manifiesto.json" "$tmp/manifiesto.json"
  rm -rf "$tmp/reanudada" && mv "$a" "$tmp/reanudada"
  ejecutar campana "$tmp/c/c.ini" --analizar
  espera_salida 0 "campana --analizar terminada"
  ! grep '^\[' "$tmp/err" >&2 || falla "ha hecho ejecuciones en una campaña terminada"
  grep -q 'ya hecha' "$tmp/err" || falla "no dice que la campaña está hecha: $(cat "$tmp/err")"
  cmp "$tmp/manifiesto.json" "$tmp/c/res/manifiesto.json" || falla "ha reescrito el manifiesto de una campaña terminada"
  # Nothing ran again, so not even the CPU times changed.
  diff -r -x graficos "$tmp/reanudada" "$a" >&2 || falla "el análisis de la campaña terminada no es el de siempre"

  # Fewer seeds: the table is written again for them, and the analysis does not read the old one.
  sed -i 's|^semillas = .*|semillas = 3-5/2|' "$tmp/c/c.ini"
  ejecutar campana "$tmp/c/c.ini" --analizar --silencio
  espera_salida 0 "campana --analizar con menos semillas"
  ! grep -q '^[^,]*,[^,]*,[^,]*,7,' "$tmp/c/res/resultados.csv" || falla "resultados.csv conserva la semilla 7"
  ! awk -F, 'NR > 1 && $4 > 2' "$a/resumen.csv" | grep . >&2 || falla "el análisis no es el de las dos semillas que quedan"

  # Parts merged and analysed give the one-process analysis.
  ejecutar campana "$tmp/p/c.ini" --silencio --parte 1/2
  espera_salida 0 "parte 1/2"
  ejecutar campana "$tmp/p/c.ini" --silencio --parte 2/2
  espera_salida 0 "parte 2/2"
  ejecutar campana "$tmp/p/c.ini" --analizar --parte 2/2
  espera_salida 2 "--analizar con --parte"
  grep -q -- '--analizar no se puede usar con --parte' "$tmp/err" || falla "--analizar --parte: $(cat "$tmp/err")"
  ejecutar campana "$tmp/p/c.ini" --silencio --unir --analizar
  espera_salida 0 "campana --unir --analizar"
  mismo_analisis "$tmp/analisis" "$tmp/p/res/analisis" || falla "el análisis de las partes unidas no es el de un proceso"

  # A fault of the analysis section stops the campaign before any run: the line it replaces, the reason.
  for c in "nombres = KOLV-RT#CONFIGURACIÓN:NOMBRE" "etiqueta_fx = Recursos#clave desconocida \"etiqueta_fx\""; do
    IFS='#' read -r linea motivo <<<"$c"
    cp "$tmp/c/c.ini" "$tmp/malo/c.ini"
    sed -i "s|^etiqueta_fr = Recursos\$|$linea|" "$tmp/malo/c.ini"
    ejecutar campana "$tmp/malo/c.ini" --analizar
    espera_salida 2 "campana --analizar con «$linea»"
    grep -qF "$tmp/malo/c.ini:$(grep -nF "$linea" "$tmp/malo/c.ini" | cut -d: -f1): " "$tmp/err" ||
      falla "«$linea»: no señala su línea: $(cat "$tmp/err")"
    grep -qF "$motivo" "$tmp/err" || falla "«$linea»: no dice «$motivo»: $(cat "$tmp/err")"
    [[ ! -e "$tmp/malo/res" ]] || falla "«$linea»: empezó la campaña con un análisis que no se puede hacer"
  done
  ;;

version_con_commit)
  ejecutar --version
  espera_salida 0 "--version"
  version=$(cat "$tmp/out")
  grep -qE '^kolv [0-9]+\.[0-9]+ \((commit [0-9a-f]{12}|sin git)' "$tmp/out" || falla "kolv --version: $(cat "$tmp/out")"
  # Built from sources that are not a git clone (a release tarball), it says so.
  mkdir "$tmp/sin-git"
  GIT_CEILING_DIRECTORIES=$tmp cmake -DFUENTE="$tmp/sin-git" -DSALIDA="$tmp/v.h" -DVERSION=9.9 \
    -P "$fuente/cmake/VersionGit.cmake" >/dev/null
  grep -qF '"9.9 (sin git: se desconoce el commit)"' "$tmp/v.h" || falla "sin git: $(cat "$tmp/v.h")"
  # The program answers without a display, with the same text.
  if [[ -n ${QTV_VIZI:-} ]]; then
    [[ $(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$QTV_VIZI" --version) == "qTV_VIZI ${version#kolv }" ]] ||
      falla "qTV_VIZI --version no dice lo mismo que kolv"
  fi
  ;;

ejemplo_python_de_campanas)
  py=/usr/bin/python3
  "$py" -c 'import pandas' 2>/dev/null || { echo "sin pandas (paquete python3-pandas)"; exit 77; }
  cp -r "$fuente/examples" "$tmp/e"
  rm -rf "$tmp/e/campana/resultados"
  ejecutar campana "$tmp/e/campana/campana.ini" --silencio
  espera_salida 0 "campaña de ejemplo"
  # The Python block of the campaigns page, as it stands, run next to the results.
  awk '/^```python/ { bloque = 1; next } bloque && /^```/ { exit } bloque' \
    "$fuente/docs/campanas.md" >"$tmp/ejemplo.py"
  [[ -s "$tmp/ejemplo.py" ]] || falla "docs/campanas.md no tiene el ejemplo en Python"
  (cd "$tmp/e/campana" && "$py" "$tmp/ejemplo.py") >"$tmp/out" 2>"$tmp/err" || falla "el ejemplo de docs/campanas.md falla: $(cat "$tmp/err")"
  grep -q 'KOLV-RT' "$tmp/out" || falla "el ejemplo no muestra la tabla: $(cat "$tmp/out")"
  (cd "$tmp/e/campana" && "$py" -c '
import pandas as pd
r = pd.read_csv("resultados/resultados.csv")
assert list(r.columns) == ["mapa", "configuracion", "algoritmo", "semilla", "indicador", "valor"]
assert r.valor.dtype == float and r.semilla.dtype == int
assert set(r.indicador) == {"soluciones", "hv", "hv_ratio", "igd_plus", "epsilon", "exactas"}
') || falla "resultados.csv no se lee como una tabla de números"
  ;;

analisis_muestra_el_del_ejemplo)
  [[ -x $(dirname "$kolv")/kolv-grafico ]] || { echo "kolv sin kolv-grafico: no hay análisis"; exit 77; }
  cp -r "$fuente/examples" "$tmp/e"
  rm -rf "$tmp/e/campana/resultados"
  ejecutar campana "$tmp/e/campana/campana.ini" --analizar --silencio
  espera_salida 0 "campaña de ejemplo con --analizar"
  # The table of the analysis page is the one the example campaign writes today.
  cabecera=$(head -n 1 "$tmp/e/campana/resultados/analisis/tablas/hv_ratio.md")
  awk -v c="$cabecera" '$0 == c { dentro = 1 } dentro { print } dentro && /^Mediana/ { exit }' "$fuente/docs/analisis.md" >"$tmp/tabla.md"
  [[ -s "$tmp/tabla.md" ]] || falla "docs/analisis.md no tiene la tabla de hv_ratio de la campaña de ejemplo ($cabecera)"
  diff "$tmp/e/campana/resultados/analisis/tablas/hv_ratio.md" "$tmp/tabla.md" >&2 ||
    falla "la tabla de docs/analisis.md no es la que da hoy la campaña de ejemplo"
  for g in cajas_m30x30_hv_ratio superficies_m30x30 convergencia_m30x30; do
    [[ -s "$tmp/e/campana/resultados/analisis/graficos/$g.png" ]] || falla "la campaña de ejemplo no dibuja $g.png, que nombra docs/analisis.md"
  done
  ;;

termina_de_cualquier_forma)
  preparar_corta "$tmp/c"
  cp -r "$tmp/c" "$tmp/d"
  ejecutar campana "$tmp/d/c.ini" --silencio
  espera_salida 0 "campana seguida"
  # kill -9 at random moments, each time resumed by the next start; finished campaigns start over.
  RANDOM=29
  for i in $(seq 20); do
    [[ -f $tmp/c/res/resultados.csv ]] && rm -rf "$tmp/c/res"
    "$kolv" campana "$tmp/c/c.ini" --hilos 3 --silencio 2>>"$tmp/err" &
    pid=$!
    sleep "0.$(printf '%02d' $((RANDOM % 40 + 1)))"
    kill -9 $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    pocas_perdidas "$tmp/c/res" 3 "kill -9 número $i"
  done
  # A dropped terminal: SIGHUP ends it as SIGTERM does, with what is done recorded.
  rm -rf "$tmp/c/res"
  "$kolv" campana "$tmp/c/c.ini" --hilos 2 --silencio 2>"$tmp/err" &
  pid=$!
  for _ in $(seq 200); do
    [[ $(cat "$tmp/c/res/diario.jsonl" 2>/dev/null | wc -l) -ge 4 ]] && break
    sleep 0.01
  done
  kill -HUP $pid
  set +e
  wait $pid
  estado=$?
  set -e
  if [[ $estado -eq 129 ]]; then
    grep -q '"completa": false' "$tmp/c/res/manifiesto.json" || falla "tras SIGHUP el manifiesto no dice que está a medias"
    [[ ! -e "$tmp/c/res/diario.jsonl" ]] || falla "tras SIGHUP el diario no se ha pasado al manifiesto"
    [[ $(carpetas_registradas "$tmp/c/res" | wc -l) -ge 4 ]] || falla "tras SIGHUP se han perdido ejecuciones"
  else
    espera_salida 0 "campana con SIGHUP al final"
  fi
  hechas=$(carpetas_registradas "$tmp/c/res" | wc -l)
  ejecutar campana "$tmp/c/c.ini"
  espera_salida 0 "campana reanudada tras SIGHUP"
  [[ $(grep -c '^\[' "$tmp/err") -eq $((40 - hechas)) ]] || falla "tras SIGHUP debía hacer $((40 - hechas)): $(cat "$tmp/err")"
  mismos_ficheros "$tmp/d/res" "$tmp/c/res"
  # A closed standard error or output never stops it: the progress is lost, the runs are not.
  rm -rf "$tmp/c/res"
  set +e
  "$kolv" campana "$tmp/c/c.ini" --hilos 2 2>&1 | head -c 100 >/dev/null
  estado=${PIPESTATUS[0]}
  set -e
  [[ $estado -eq 0 ]] || falla "campana | head terminó con $estado"
  mismos_ficheros "$tmp/d/res" "$tmp/c/res"
  rm -rf "$tmp/c/res"
  "$kolv" campana "$tmp/c/c.ini" --hilos 2 2>&- >&- || falla "campana sin salida de errores terminó con $?"
  mismos_ficheros "$tmp/d/res" "$tmp/c/res"
  ;;

disco_lleno_al_final)
  [[ $(id -u) -eq 0 ]] || { echo "hace falta root para montar un tmpfs pequeño"; exit 77; }
  mkdir "$tmp/disco"
  mount -t tmpfs -o size=16m tmpfs "$tmp/disco" 2>/dev/null || { echo "no se puede montar un tmpfs aquí"; exit 77; }
  trap 'umount "$tmp/disco" 2>/dev/null; rm -rf "$tmp"' EXIT
  preparar_corta "$tmp/disco/c"
  ejecutar campana "$tmp/disco/c/c.ini" --silencio
  espera_salida 0 "campana en el tmpfs"
  cp -r "$tmp/disco/c/res" "$tmp/entera"
  usado=$(df -B1 --output=used "$tmp/disco" | tail -n 1)
  rm -rf "$tmp/disco/c/res"
  # As large as the finished folder: the runs and their journal fit, the tables and manifest do not.
  mount -o remount,size=$usado "$tmp/disco"
  ejecutar campana "$tmp/disco/c/c.ini" --silencio
  espera_salida 2 "campana con el disco lleno al final"
  grep -q 'no queda espacio' "$tmp/err" || falla "no dice que el disco está lleno: $(cat "$tmp/err")"
  [[ ! -e "$tmp/disco/c/res/resultados.csv" ]] || falla "deja un resultados.csv con el disco lleno"
  ! grep -q '"completa": true' "$tmp/disco/c/res/manifiesto.json" 2>/dev/null || falla "el manifiesto dice completa"
  mount -o remount,size=16m "$tmp/disco"
  ejecutar campana "$tmp/disco/c/c.ini"
  espera_salida 0 "campana con sitio otra vez"
  ! grep '^\[' "$tmp/err" >&2 || falla "ha rehecho ejecuciones que ya estaban registradas"
  mismos_ficheros "$tmp/entera" "$tmp/disco/c/res"
  ;;

nada_se_da_por_completo)
  preparar_corta "$tmp/c"
  sed -i 's/^iteraciones = 40/iteraciones = 400/' "$tmp/c/c.ini"
  cp -r "$tmp/c" "$tmp/d"
  ejecutar campana "$tmp/d/c.ini" --silencio
  espera_salida 0 "campana seguida"
  # Runs deleted under the running campaign: an error naming them, never rows of the tables.
  "$kolv" campana "$tmp/c/c.ini" --hilos 2 --silencio 2>"$tmp/err" &
  pid=$!
  for _ in $(seq 500); do
    [[ $(cat "$tmp/c/res/diario.jsonl" 2>/dev/null | wc -l) -ge 3 ]] && break
    sleep 0.01
  done
  borradas=$(carpetas_registradas "$tmp/c/res" | head -n 2)
  for b in $borradas; do rm -r "${tmp:?}/c/res/$b"; done
  set +e
  wait $pid
  estado=$?
  set -e
  espera_salida 2 "campana con ejecuciones borradas"
  for b in $borradas; do grep -qF "$b: su carpeta ya no existe" "$tmp/err" || falla "no nombra $b: $(cat "$tmp/err")"; done
  [[ ! -e "$tmp/c/res/resultados.csv" ]] || falla "escribió resultados.csv sin las ejecuciones borradas"
  grep -q '"completa": false' "$tmp/c/res/manifiesto.json" || falla "el manifiesto no dice que está a medias"
  ejecutar campana "$tmp/c/c.ini" --comprobar
  espera_salida 2 "--comprobar de una campaña a medias"
  ejecutar campana "$tmp/c/c.ini"
  espera_salida 0 "campana reanudada"
  [[ $(grep -c '^\[' "$tmp/err") -eq 2 ]] || falla "debía rehacer las 2 borradas: $(cat "$tmp/err")"
  mismos_ficheros "$tmp/d/res" "$tmp/c/res"
  # --comprobar: every recorded file, no runs.
  ejecutar campana "$tmp/c/c.ini" --comprobar
  espera_salida 0 "--comprobar"
  grep -q 'Campaña completa en .*: 40 ejecuciones y [0-9]* ficheros comprobados' "$tmp/err" || falla "--comprobar: $(cat "$tmp/err")"
  printf 'x' >>"$tmp/c/res/ejecuciones/m20x20/B/s4/m20x20.sol"
  rm "$tmp/c/res/ejecuciones/m20x20/A/s7/m20x20.sol"
  ejecutar campana "$tmp/c/c.ini" --comprobar
  espera_salida 2 "--comprobar con ficheros cambiados"
  grep -qF 'ejecuciones/m20x20/B/s4/m20x20.sol: su huella SHA-256 no es la del manifiesto' "$tmp/err" || falla "--comprobar: $(cat "$tmp/err")"
  grep -qF 'ejecuciones/m20x20/A/s7/m20x20.sol: falta' "$tmp/err" || falla "--comprobar: $(cat "$tmp/err")"
  ! grep '^\[' "$tmp/err" >&2 || falla "--comprobar ha ejecutado algo"
  # A changed campaign killed with -9: the old tables and complete manifest are gone before any run.
  rm -rf "$tmp/c/res"
  cp -r "$tmp/d/res" "$tmp/c/res"
  sed -i 's/^hormigas = 4/hormigas = 5/' "$tmp/c/c.ini"
  "$kolv" campana "$tmp/c/c.ini" --hilos 2 --silencio 2>"$tmp/err" &
  pid=$!
  for _ in $(seq 500); do
    [[ -e "$tmp/c/res/diario.jsonl" ]] && break
    sleep 0.01
  done
  kill -9 $pid
  wait $pid 2>/dev/null || true
  [[ ! -e "$tmp/c/res/resultados.csv" && ! -e "$tmp/c/res/tiempos.csv" ]] || falla "quedan las tablas de la pasada anterior"
  grep -q '"completa": false' "$tmp/c/res/manifiesto.json" || falla "queda un manifiesto completo de la pasada anterior"
  # The output folder taken away under the campaign: said once, and not made again piece by piece.
  rm -rf "$tmp/c/res"
  "$kolv" campana "$tmp/c/c.ini" --hilos 2 --silencio 2>"$tmp/err" &
  pid=$!
  for _ in $(seq 500); do
    [[ $(cat "$tmp/c/res/diario.jsonl" 2>/dev/null | wc -l) -ge 2 ]] && break
    sleep 0.01
  done
  mv "$tmp/c/res" "$tmp/c/quitada"
  set +e
  wait $pid
  estado=$?
  set -e
  espera_salida 2 "campana sin su carpeta de salida"
  grep -qF "La carpeta de salida \"$tmp/c/res\" ha desaparecido mientras la campaña corría" "$tmp/err" ||
    falla "carpeta quitada: $(cat "$tmp/err")"
  [[ ! -e "$tmp/c/res" ]] || falla "volvió a crear la carpeta de salida"
  ;;

entradas_hostiles)
  preparar_corta "$tmp/c"
  ini="$tmp/c/c.ini"
  # What replaces the mapas line (or is appended), and what the refusal says; never a run.
  con_mapas() { sed -i "s|^mapas = .*|mapas = $1|" "$ini"; }
  ln -s /dev/zero "$tmp/c/cero.mpc"
  mkfifo "$tmp/c/fifo.mpc"
  mkdir "$tmp/c/carpeta.mpc"
  head -c 1000 /dev/urandom >"$tmp/c/basura.mpc"
  for f in "cero.mpc#no es un fichero normal" "fifo.mpc#no es un fichero normal" "carpeta.mpc#es una carpeta" \
           "basura.mpc#basura.mpc"; do
    IFS='#' read -r mapa motivo <<<"$f"
    cp "$tmp/c/c.ini" "$tmp/bien.ini"
    con_mapas "$mapa"
    a_tiempo campana "$ini"
    espera_salida 2 "campana con mapas = $mapa"
    grep -qF "$motivo" "$tmp/err" || falla "mapas = $mapa: no dice «$motivo»: $(cat "$tmp/err")"
    [[ ! -e "$tmp/c/res/ejecuciones" ]] || falla "mapas = $mapa: empezó a ejecutar"
    cp "$tmp/bien.ini" "$ini"
  done
  rm -rf "$tmp/c/res"
  # Names that cannot name a folder, or that our own table reader would refuse.
  for nombre in '..mpc' '...mpc' $'a\tb.mpc' 'a\b.mpc' $'a\nb.mpc'; do
    cp "$tmp/c/mapas/m20x20.mpc" "$tmp/c/$nombre"
    cp "$ini" "$tmp/bien.ini"
    patron=$nombre
    [[ $nombre == a* ]] && patron='a?b.mpc'
    sed -i "s|^mapas = .*|mapas = $patron|" "$ini"
    ejecutar campana "$ini"
    espera_salida 2 "campana con un mapa llamado «$nombre»"
    grep -qF "$ini:2: el mapa" "$tmp/err" || falla "mapa «$nombre»: $(cat "$tmp/err")"
    [[ ! -e "$tmp/c/res" ]] || falla "mapa «$nombre»: empezó la campaña"
    rm "$tmp/c/$nombre"
    cp "$tmp/bien.ini" "$ini"
  done
  # Output folders that are not a campaign's.
  mkdir "$tmp/ajena"
  touch "$tmp/ajena/tesis.tex"
  for salida in / /etc "$tmp/ajena"; do
    sed -i "s|^salida = .*|salida = $salida|" "$ini"
    ejecutar campana "$ini"
    espera_salida 2 "campana con salida = $salida"
    grep -qE 'es una carpeta del sistema|no está vacía y no es la de una campaña' "$tmp/err" || falla "salida = $salida: $(cat "$tmp/err")"
  done
  [[ $(ls "$tmp/ajena") == tesis.tex ]] || falla "escribió en una carpeta ajena"
  sed -i "s|^salida = .*|salida = res|" "$ini"
  # A plan too large is refused at once with its count; a section without its bracket is a fault.
  cp "$ini" "$tmp/bien.ini"
  sed -i 's/^semillas = .*/semillas = 1-999999/' "$ini"
  printf '[C]\nalgoritmo = GreedyMO\n' >>"$ini"
  cp "$tmp/c/mapas/m20x20.mpc" "$tmp/c/mapas/otro.mpc"
  a_tiempo campana "$ini"
  espera_salida 2 "campana de 6 millones de ejecuciones"
  grep -qF "la campaña tendría 5999994 ejecuciones (2 mapas × 3 configuraciones × 999999 semillas)" "$tmp/err" ||
    falla "plan enorme: $(cat "$tmp/err")"
  rm "$tmp/c/mapas/otro.mpc"
  printf '%s\n[Z\nalgoritmo = KOLV\n' "$(cat "$tmp/bien.ini")" >"$ini"
  ejecutar campana "$ini"
  espera_salida 2 "campana con [Z"
  grep -qF "falta el corchete de cierre en \"[Z\"" "$tmp/err" || falla "[Z: $(cat "$tmp/err")"
  # A large plan shows progress and obeys a signal at once.
  sed -i 's/^semillas = .*/semillas = 1-1000000/' "$tmp/bien.ini"
  sed -i '/^\[B\]/,$d' "$tmp/bien.ini"
  cp "$tmp/bien.ini" "$ini"
  "$kolv" campana "$ini" --hilos 2 2>"$tmp/err" &
  pid=$!
  # Waits for the first progress line rather than a fixed time: a loaded machine starts slowly.
  for _ in $(seq 300); do grep -q '^Comprobando lo ya hecho' "$tmp/err" && break; sleep 0.1; done
  kill -INT $pid
  for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  ! kill -0 $pid 2>/dev/null || { kill -9 $pid; falla "SIGINT no detuvo la campaña en 10 s"; }
  set +e
  wait $pid
  estado=$?
  set -e
  espera_salida 130 "campana grande con SIGINT"
  grep -q '^Comprobando lo ya hecho: [0-9]* de 1000000 ejecuciones' "$tmp/err" || falla "ningún progreso al planear: $(cat "$tmp/err")"
  rm -rf "$tmp/c/res"
  # A damaged manifest is said, not silently redone.
  cp "$tmp/c/c.ini" "$tmp/bien.ini"
  preparar_corta "$tmp/m"
  ejecutar campana "$tmp/m/c.ini" --silencio
  espera_salida 0 "campana"
  printf '{' >"$tmp/m/res/manifiesto.json"
  ejecutar campana "$tmp/m/c.ini" --silencio
  espera_salida 0 "campana con el manifiesto dañado"
  grep -q 'manifiesto.json" está dañado' "$tmp/err" || falla "no avisa del manifiesto dañado: $(cat "$tmp/err")"
  # A FIFO where the analysis reads: refused, never waited for.
  cp -r "$tmp/m/res" "$tmp/m/copia"
  rm "$tmp/m/res/resultados.csv"
  mkfifo "$tmp/m/res/resultados.csv"
  a_tiempo campana "$tmp/m/c.ini" --analizar --silencio
  espera_salida 2 "campana --analizar con resultados.csv que es un FIFO"
  grep -q 'no es un fichero normal' "$tmp/err" || falla "FIFO: $(cat "$tmp/err")"
  rm -rf "$tmp/m/res"
  mv "$tmp/m/copia" "$tmp/m/res"
  # A resume under another decimal separator is refused, the recorded one goes on.
  if locale -a 2>/dev/null | grep -qi '^es_ES.utf8$'; then
    rm -r "$tmp/m/res/ejecuciones/m20x20/A/s3"
    LC_ALL=es_ES.UTF-8 "$kolv" campana "$tmp/m/c.ini" --silencio --rehacer || falla "campana con coma decimal"
    rm -r "$tmp/m/res/ejecuciones/m20x20/A/s3"
    ejecutar campana "$tmp/m/c.ini" --silencio
    espera_salida 2 "campana reanudada con otro separador decimal"
    grep -qF 'escriben los decimales con la coma (",") y este proceso los escribiría con el punto (".")' "$tmp/err" ||
      falla "otro separador: $(cat "$tmp/err")"
    [[ ! -e "$tmp/m/res/ejecuciones/m20x20/A/s3" ]] || falla "otro separador: ejecutó algo"
    LC_ALL=es_ES.UTF-8 "$kolv" campana "$tmp/m/c.ini" --silencio || falla "campana reanudada con su separador"
    # Parts from hosts with another language do not merge either.
    preparar_corta "$tmp/p1"
    preparar_corta "$tmp/p2"
    LC_ALL=es_ES.UTF-8 "$kolv" campana "$tmp/p1/c.ini" --silencio --parte 1/2 || falla "parte 1/2 con coma decimal"
    "$kolv" campana "$tmp/p2/c.ini" --silencio --parte 2/2 || falla "parte 2/2"
    ejecutar campana "$tmp/p2/c.ini" --unir "$tmp/p1/res" "$tmp/p2/res"
    espera_salida 2 "unir partes con dos separadores decimales"
    grep -qF 'escribe los decimales con ","' "$tmp/err" || falla "unir con otro separador: $(cat "$tmp/err")"
  fi
  ;;

*)
  falla "caso desconocido: $caso"
  ;;
esac
