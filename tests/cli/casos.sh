#!/usr/bin/env bash
# Command-line cases of kolv: casos.sh CASE KOLV DATA_FOLDER EXAMPLES_FOLDER
set -euo pipefail

caso=$1
kolv=$2
datos=$3
ejemplos=$4
source "$(dirname "${BASH_SOURCE[0]}")/../comun/casos.sh" cli

# Little-endian 32-bit integer as printf escapes.
le32() {
  local v=$(( $1 & 0xFFFFFFFF ))
  printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((v & 255)) $(((v >> 8) & 255)) $(((v >> 16) & 255)) $(((v >> 24) & 255))
}

# One 40-byte record: x y altura tipo marca, then zero reserved bytes and zero reals.
registro() {
  printf "$(le32 "$1")$(le32 "$2")$(le32 "$3")\\x$(printf %02x "$4")\\x$(printf %02x "$5")"
  head -c 26 /dev/zero
}

espera_cinco_lineas() {
  local esperado=$1
  diff <(head -n 5 "$tmp/out") <(printf '%s\n' "$esperado") >&2 || falla "las cinco primeras líneas de info no son las esperadas"
}

case $caso in
info_mapa_de_referencia)
  mkdir "$tmp/carpeta con espacios"
  cp "$datos/g1_10x10.mpc" "$tmp/carpeta con espacios/"
  ejecutar info "$tmp/carpeta con espacios/g1_10x10.mpc"
  espera_salida 0 info
  espera_cinco_lineas "Mapa: g1_10x10.mpc
Dimensiones: 10 filas x 10 columnas
Origen: [0,7]
Destino: [8,9]
Enemigos: 2"
  [[ ! -s $tmp/err ]] || falla "stderr no vacío: $(cat "$tmp/err")"
  ;;

info_mapa_construido)
  # Three columns by two rows: the size record gives the columns first.
  {
    registro 3 2 0 0 0
    registro 0 0 1 1 0
    registro 1 0 -3 2 3
    registro 2 0 2 1 1
    registro 0 1 0 1 2
    registro 1 1 3 0 3
    registro 2 1 0 3 4
  } >"$tmp/m.v2.mpc"
  [[ $(stat -c %s "$tmp/m.v2.mpc") -eq 280 ]] || falla "el mapa construido no tiene 280 bytes"
  ejecutar info "$tmp/m.v2.mpc"
  espera_salida 0 info
  espera_cinco_lineas "Mapa: m.v2.mpc
Dimensiones: 2 filas x 3 columnas
Origen: [2,0]
Destino: [0,1]
Enemigos: 2"
  ;;

info_sin_origen_ni_destino)
  { registro 2 1 0 0 0; registro 0 0 0 1 0; registro 1 0 0 1 3; } >"$tmp/vacio.mpc"
  ejecutar info "$tmp/vacio.mpc"
  espera_salida 0 info
  espera_cinco_lineas "Mapa: vacio.mpc
Dimensiones: 1 filas x 2 columnas
Origen: no definido
Destino: no definido
Enemigos: 1"
  ;;

info_fichero_corto_o_largo)
  # Missing cells read as zero cells; surplus records wrap around; both are still maps.
  { registro 4 4 0 0 0; registro 0 0 0 1 1; head -c 17 /dev/zero; } >"$tmp/corto.mpc"
  ejecutar info "$tmp/corto.mpc"
  espera_salida 0 info
  espera_cinco_lineas "Mapa: corto.mpc
Dimensiones: 4 filas x 4 columnas
Origen: [0,0]
Destino: no definido
Enemigos: 0"
  grep -q 'faltan 15 celdas' "$tmp/out" || falla "info no avisa de las celdas que faltan: $(cat "$tmp/out")"
  { registro 1 1 0 0 0; registro 0 0 0 1 1; registro 0 0 0 1 2; } >"$tmp/largo.mpc"
  ejecutar info "$tmp/largo.mpc"
  espera_salida 0 info
  espera_cinco_lineas "Mapa: largo.mpc
Dimensiones: 1 filas x 1 columnas
Origen: [0,0]
Destino: [0,0]
Enemigos: 0"
  grep -q '1 registros de más' "$tmp/out" || falla "info no avisa de los registros de más: $(cat "$tmp/out")"
  ;;

info_ficheros_no_validos)
  : >"$tmp/vacio.mpc"
  head -c 39 /dev/zero >"$tmp/truncado.mpc"
  registro 100000 100000 0 0 0 >"$tmp/enorme.mpc"
  registro 2147483647 2147483647 0 0 0 >"$tmp/maximo.mpc"
  { registro 1025 1024 0 0 0; registro 0 0 0 1 1; } >"$tmp/demasiadas-celdas.mpc"
  registro 4097 1 0 0 0 >"$tmp/4097.mpc"
  registro 0 10 0 0 0 >"$tmp/cero.mpc"
  { registro -5 10 0 0 0; registro 0 0 0 1 1; } >"$tmp/negativo.mpc"
  printf 'Esto no es un mapa, es un texto cualquiera que alguien guardó con la extensión equivocada.\n' >"$tmp/basura.mpc"
  head -c 4000 /dev/zero | tr '\0' '\377' >"$tmp/unos.mpc"
  for f in vacio truncado enorme maximo demasiadas-celdas 4097 cero negativo basura unos; do
    # A table sized from a bad value would not fit in this much memory. (grep reads all of ldd's
    # output: with -q it could stop early, and pipefail would take the broken pipe for "no libasan".)
    set +e
    (if ! ldd "$kolv" 2>/dev/null | grep libasan >/dev/null; then ulimit -v 1000000; fi; exec "$kolv" info "$tmp/$f.mpc") \
      >"$tmp/out" 2>"$tmp/err"
    estado=$?
    set -e
    espera_salida 2 "info $f.mpc"
    [[ ! -s $tmp/out ]] || falla "$f.mpc: info escribió en la salida estándar: $(cat "$tmp/out")"
    grep -qx 'kolv: El fichero de mapa no es válido' "$tmp/err" || falla "$f.mpc: mensaje inesperado: $(cat "$tmp/err")"
  done
  ;;

info_fichero_que_falta)
  ejecutar info "$tmp/no-existe.mpc"
  espera_salida 2 info
  grep -q "^kolv: No se puede abrir el fichero \"$tmp/no-existe.mpc\"" "$tmp/err" || falla "mensaje inesperado: $(cat "$tmp/err")"
  mkdir "$tmp/carpeta.mpc"
  ejecutar info "$tmp/carpeta.mpc"
  espera_salida 2 "info de una carpeta"
  grep -q '^kolv: ' "$tmp/err" || falla "mensaje inesperado: $(cat "$tmp/err")"
  ;;

ayuda_en_espanol)
  for orden in "" info generar; do
    ejecutar $orden --help
    espera_salida 0 "kolv $orden --help"
    grep -q '^Uso: ' "$tmp/out" || falla "kolv $orden --help sin «Uso:»"
    grep -q '^Opciones:' "$tmp/out" || falla "kolv $orden --help sin «Opciones:»"
    grep -q 'Muestra esta ayuda y termina' "$tmp/out" || falla "kolv $orden --help sin la opción de ayuda"
    if grep -E 'Usage|OPTIONS|Options|Subcommands|SUBCOMMAND|Positionals|REQUIRED|TEXT\b|INT\b|Print this help' "$tmp/out" >&2; then
      falla "kolv $orden --help tiene textos en inglés"
    fi
  done
  ejecutar --help
  grep -q '^Órdenes:' "$tmp/out" || falla "kolv --help sin «Órdenes:»"
  grep -q '^  info ' "$tmp/out" && grep -q '^  generar ' "$tmp/out" || falla "kolv --help no lista info y generar"
  ejecutar info -h
  grep -q '^Argumentos:' "$tmp/out" || falla "kolv info -h sin «Argumentos:»"
  grep -q 'mapa TEXTO OBLIGATORIO' "$tmp/out" || falla "kolv info -h no muestra el argumento mapa"
  ejecutar generar --help
  grep -q -- '--filas ENTERO' "$tmp/out" || falla "kolv generar --help sin el tipo de --filas"
  ;;

errores_de_uso)
  ejecutar
  espera_salida 2 "kolv sin orden"
  grep -q '^kolv: falta la orden' "$tmp/err" || falla "mensaje inesperado: $(cat "$tmp/err")"
  ejecutar pintar m.mpc
  espera_salida 2 "kolv con una orden que no existe"
  grep -q '^kolv: orden desconocida: pintar (las órdenes son info, generar' "$tmp/err" || falla "mensaje inesperado: $(cat "$tmp/err")"
  ejecutar info
  espera_salida 2 "kolv info sin mapa"
  grep -q '^kolv: mapa es obligatorio' "$tmp/err" || falla "mensaje inesperado: $(cat "$tmp/err")"
  ejecutar info a.mpc b.mpc
  espera_salida 2 "kolv info con dos mapas"
  grep -q '^kolv: no se esperaba: b.mpc' "$tmp/err" || falla "mensaje inesperado: $(cat "$tmp/err")"
  ejecutar generar -o "$tmp/x.mpc" --filas 5000
  espera_salida 2 "kolv generar --filas 5000"
  grep -q 'no está entre 1 y 4096' "$tmp/err" || falla "mensaje inesperado: $(cat "$tmp/err")"
  ejecutar generar -o "$tmp/x.mpc" --filas 1 --columnas 1
  espera_salida 2 "kolv generar de una celda"
  ejecutar generar -o "$tmp/x.mpc" --filas 2000 --columnas 2000
  espera_salida 2 "kolv generar de cuatro millones de celdas"
  [[ ! -e $tmp/x.mpc ]] || falla "un generar rechazado escribió el mapa"
  ejecutar generar -o "$tmp/no-existe/x.mpc"
  espera_salida 2 "kolv generar en una carpeta que no existe"
  grep -q '^kolv: No se puede escribir el fichero' "$tmp/err" || falla "mensaje inesperado: $(cat "$tmp/err")"
  grep -q 'Use "kolv --help"' "$tmp/err" && falla "un error de escritura no es un error de uso"
  true
  ;;

generar_es_reproducible)
  args=(--filas 12 --columnas 9 --semilla 5 --enemigos 2 --zonas)
  ejecutar generar -o "$tmp/a.mpc" "${args[@]}"
  espera_salida 0 generar
  ejecutar generar "${args[@]}" --salida "$tmp/b.mpc"
  espera_salida 0 generar
  cmp "$tmp/a.mpc" "$tmp/b.mpc" || falla "los mismos argumentos dieron mapas distintos"
  [[ $(stat -c %s "$tmp/a.mpc") -eq $((40 * (1 + 12 * 9))) ]] || falla "tamaño inesperado del mapa generado"
  ejecutar info "$tmp/a.mpc"
  espera_salida 0 info
  sed -n 2p "$tmp/out" | grep -qx 'Dimensiones: 12 filas x 9 columnas' || falla "dimensiones: $(cat "$tmp/out")"
  sed -n 3p "$tmp/out" | grep -qE '^Origen: \[[0-9]+,[0-9]+\]$' || falla "origen: $(cat "$tmp/out")"
  sed -n 4p "$tmp/out" | grep -qE '^Destino: \[[0-9]+,[0-9]+\]$' || falla "destino: $(cat "$tmp/out")"
  sed -n 5p "$tmp/out" | grep -qx 'Enemigos: 2' || falla "enemigos: $(cat "$tmp/out")"
  grep -q '^Aviso' "$tmp/out" && falla "avisos sobre un mapa generado: $(cat "$tmp/out")"
  true
  ;;

ejemplos_validos_y_al_dia)
  # Every example is a map with origin and destination, and its command in the README remakes it.
  n=0
  while read -r linea; do
    salida=$(sed -E 's/.*(-o|--salida) +([^ ]+).*/\2/' <<<"$linea")
    nombre=$(basename "$salida")
    [[ -f $ejemplos/$nombre ]] || falla "el README nombra $salida, que no está en examples/"
    read -r -a args <<<"${linea#kolv }"
    for i in "${!args[@]}"; do [[ ${args[$i]} == "$salida" ]] && args[$i]="$tmp/$nombre"; done
    ejecutar "${args[@]}"
    espera_salida 0 "$linea"
    cmp "$tmp/$nombre" "$ejemplos/$nombre" || falla "$nombre no es lo que hace hoy «$linea»"
    ejecutar info "$ejemplos/$nombre"
    espera_salida 0 "info $nombre"
    grep -qE '^Origen: \[' "$tmp/out" && grep -qE '^Destino: \[' "$tmp/out" || falla "$nombre sin origen o destino"
    n=$((n + 1))
  done < <(grep -E '^kolv generar ' "$ejemplos/README.md")
  [[ $n -ge 3 ]] || falla "examples/README.md da $n órdenes kolv generar"
  [[ $n -eq $(ls "$ejemplos"/*.mpc | wc -l) ]] || falla "hay mapas en examples/ sin su orden en el README"
  ;;

memoria_agotada)
  # Under a memory limit a run that cannot get its tables says so in Spanish, and one on a file that
  # announces a huge grid finds out that it has no origin before it sizes anything by it.
  if ldd "$kolv" 2>/dev/null | grep libasan >/dev/null; then
    echo "bajo AddressSanitizer no se puede limitar la memoria"
    exit 0
  fi
  cp "$datos/g1_10x10.mpc" "$tmp/"
  registro 1024 1024 0 0 0 >"$tmp/grande.mpc"
  limitado() {
    set +e
    (ulimit -v 1000000; exec "$kolv" "$@") >"$tmp/out" 2>"$tmp/err"
    estado=$?
    set -e
  }
  limitado ejecutar KOLV --mapa "$tmp/g1_10x10.mpc" --hormigas 1000000000 --iteraciones 1
  espera_salida 2 "ejecutar con mil millones de hormigas"
  # The tables' size is known before they are reserved, so the run is refused with what it needs.
  grep -qx 'kolv: La ejecución necesitaría [0-9]* MB de memoria para sus tablas y el equipo tiene [0-9]* MB: reduzca el número de hormigas o el tamaño del mapa' "$tmp/err" ||
    falla "mensaje inesperado: $(cat "$tmp/err")"
  for alg in KOLV KOLV4; do
    limitado ejecutar "$alg" --mapa "$tmp/grande.mpc" --iteraciones 1
    grep -q 'No se ha definido un punto de Origen y Destino' "$tmp/out" "$tmp/err" || falla "$alg: $(cat "$tmp/out" "$tmp/err")"
    grep -q 'memoria' "$tmp/err" && falla "$alg reservó tablas para un mapa sin origen"
  done
  true
  ;;

soluciones_que_no_lo_son)
  # A map or random bytes given as solutions: every reader says so, exit 2, nothing written.
  cp "$datos/g1_10x10.mpc" "$tmp/"
  head -c 4000 /dev/urandom >"$tmp/azar.sol"
  cp "$datos/golden/g1_10x10/BiAnt-v1/g1_10x10.sol" "$tmp/bueno.sol"
  for sol in "$tmp/g1_10x10.mpc" "$tmp/azar.sol"; do
    for orden in "comparar --referencia $sol $sol" "comparar --referencia $tmp/bueno.sol $sol" \
                 "dibujar $tmp/g1_10x10.mpc --soluciones $sol -o $tmp/d.png" "frente $sol -o $tmp/f.png"; do
      read -r -a args <<<"$orden"
      ejecutar "${args[@]}"
      espera_salida 2 "$orden"
      grep -qx "kolv: El fichero \"$sol\" no es un fichero de soluciones: .*" "$tmp/err" || falla "$orden: $(cat "$tmp/err")"
      [[ ! -e $tmp/d.png && ! -e $tmp/f.png ]] || falla "$orden escribió un dibujo"
    done
  done
  ;;

opciones_del_formulario)
  # Whole numbers as the form takes them; names keep the text as typed; only what no run can do is
  # refused.
  cp "$datos/g1_10x10.mpc" "$tmp/"
  cd "$tmp"
  for opcion in --salud --recursos --iteraciones --hormigas --semilla --radio-zvo --busqueda-local; do
    for valor in nan 0x10 '' 1000.5 1e3 2147483648; do
      ejecutar ejecutar KOLV --mapa g1_10x10.mpc "$opcion" "$valor"
      espera_salida 2 "$opcion '$valor'"
      grep -q "no es un número entero válido" "$tmp/err" || falla "$opcion '$valor': $(cat "$tmp/err")"
    done
  done
  # The same in a locale with a decimal comma, where one there is.
  for loc in C.UTF-8 $(locale -a 2>/dev/null | grep -iE '^es_ES\.utf-?8$' || true); do
    LC_ALL=$loc ejecutar ejecutar KOLV --mapa g1_10x10.mpc --iteraciones 1 --salud ' 900 '
    espera_salida 0 "--salud con blancos en $loc"
    LC_ALL=$loc ejecutar ejecutar KOLV --mapa g1_10x10.mpc --iteraciones 1 --salud 900,5
    espera_salida 2 "--salud 900,5 en $loc"
  done
  ejecutar serie KOLV --mapa g1_10x10.mpc --iteraciones 02 --hormigas 03 --busqueda-local -3 --semilla-inicial 1 --semilla-final 1
  espera_salida 0 "serie con ceros a la izquierda"
  [[ -f "g1_10x10 [RT,BL(-3),s1,02it,03h,rs_aLBD].sol" ]] || falla "nombre de la serie: $(ls)"
  [[ -f "[g1_10x10] MejoresF_KOLV_RT_aLBD_2it3h_bl_rs.txt" ]] || falla "nombre del informe: $(ls)"
  for caso in "RD pLBD 1 0" "RT pLBD 1 2" "RT aLBD 0 0" "RT aLBD -1 2"; do
    read -r regla orden hormigas esperado <<<"$caso"
    ejecutar ejecutar KOLV --mapa g1_10x10.mpc --iteraciones 1 --regla "$regla" --orden "$orden" --hormigas "$hormigas"
    espera_salida "$esperado" "$caso"
  done
  grep -q 'no puede ser negativo' "$tmp/err" || falla "hormigas negativas: $(cat "$tmp/err")"
  ;;

ejecutar_con_traza_igual)
  # A trace changes neither the output nor the run's files, for every algorithm.
  for alg in KOLV KOLV4 monoKOLV GreedyMO MOACS BiAnt; do
    for modo in sin con; do
      mkdir -p "$tmp/$alg-$modo"
      cp "$ejemplos/m10x10.mpc" "$tmp/$alg-$modo/"
      extra=()
      [[ $modo == con ]] && extra=(--traza "$tmp/$alg.csv")
      (cd "$tmp/$alg-$modo" && ejecutar ejecutar "$alg" --mapa m10x10.mpc --iteraciones 6 --hormigas 4 "${extra[@]}" &&
        espera_salida 0 "ejecutar $alg" && mv "$tmp/out" "$tmp/$alg-$modo.out")
    done
    diff -r "$tmp/$alg-sin" "$tmp/$alg-con" >&2 || falla "--traza cambia los ficheros de $alg"
    cmp "$tmp/$alg-sin.out" "$tmp/$alg-con.out" || falla "--traza cambia la salida de $alg"
    head -n 1 "$tmp/$alg.csv" | grep -qx 'iteracion,fr,fs' || falla "la traza de $alg no tiene cabecera"
    [[ $(wc -l < "$tmp/$alg.csv") -ge 2 ]] || falla "la traza de $alg está vacía"
    ! grep -v '^[0-9]*,[-0-9.e+]*,[-0-9.e+]*$' <(tail -n +2 "$tmp/$alg.csv") >&2 || falla "la traza de $alg tiene líneas mal formadas"
  done
  ;;

textos_en_espanol)
  # CLI11's own errors, in Spanish and with the arguments in the order they were typed.
  cp "$datos/g1_10x10.mpc" "$tmp/"
  while IFS='|' read -r esperado args; do
    read -r -a a <<<"$args"
    ejecutar "${a[@]}"
    espera_salida 2 "$args"
    grep -qxF "kolv: $esperado" "$tmp/err" || falla "$args: $(cat "$tmp/err")"
  done <<FIN
--iteraciones se ha dado 2 veces y admite como mucho 1|ejecutar KOLV --mapa $tmp/g1_10x10.mpc --iteraciones 1 --iteraciones 2
no se esperaba: --hilos 3|ejecutar KOLV --mapa $tmp/g1_10x10.mpc --hilos 3
no se esperaba: b.mpc c.mpc|info a.mpc b.mpc c.mpc
--formato: el valor xml no es ninguno de estos: csv,json,puntos|exportar $tmp/x.sol --formato xml
--formato: el valor xml no es ninguno de estos: csv,json|comparar --referencia $tmp/x.sol $tmp/x.sol --formato xml
FIN
  ejecutar generar -o "$tmp/p.mpc" --filas 2 --columnas 2 --enemigos 10
  espera_salida 0 "generar con más enemigos que celdas"
  grep -qx 'kolv: aviso: solo se han podido colocar [0-9] de los 10 enemigos pedidos' "$tmp/err" || falla "generar no avisa: $(cat "$tmp/err")"
  ejecutar generar -o "$tmp/q.mpc" --filas 20 --columnas 20 --enemigos 3
  [[ ! -s $tmp/err ]] || falla "aviso de más: $(cat "$tmp/err")"
  ;;

un_veredicto_por_condicion)
  # Each bad map gets one verdict, the reader's or the run's: the same line on standard error and
  # exit 2 from every command that runs on it; info describes such a map and says why a run stops.
  cp "$datos/g1_10x10.mpc" "$tmp/"
  cp "$datos/golden/g1_10x10/BiAnt-v1/g1_10x10.sol" "$tmp/bueno.sol"
  { registro 2 1 0 0 0; registro 0 0 0 1 1; registro 1 0 0 1 0; } >"$tmp/sin-destino.mpc"
  { registro 2 1 0 0 0; registro 5 0 0 1 1; registro 1 0 0 1 2; } >"$tmp/origen-fuera.mpc"
  mkdir "$tmp/carpeta.mpc"
  for mapa in sin-destino.mpc origen-fuera.mpc no-existe.mpc carpeta.mpc /dev/null; do
    [[ $mapa == /* ]] || mapa=$tmp/$mapa
    veredicto=
    for orden in "info $mapa --zvo" "ejecutar KOLV --mapa $mapa" "serie KOLV --mapa $mapa --semilla-inicial 1 --semilla-final 2" \
                 "secuencia --mapa $mapa KOLV -- MOACS" "exacto --mapa $mapa" "dibujar $mapa --soluciones $tmp/bueno.sol -o $tmp/d.png"; do
      read -r -a a <<<"$orden"
      ejecutar "${a[@]}"
      espera_salida 2 "$orden"
      linea=$(head -n 1 "$tmp/err")
      [[ $linea == kolv:* ]] || falla "$orden: $(cat "$tmp/err")"
      [[ -z $veredicto ]] && veredicto=$linea
      [[ $linea == "$veredicto" ]] || falla "$orden dice «$linea» y no «$veredicto»"
      grep -q 'Resultado\|Pulsación\|Semilla' "$tmp/out" && falla "$orden empezó a ejecutar: $(cat "$tmp/out")"
    done
    [[ -e $tmp/d.png ]] && falla "se dibujó $mapa"
  done
  ejecutar info "$tmp/sin-destino.mpc"
  espera_salida 0 "info sin destino"
  grep -qx 'Aviso: una ejecución rechazaría este mapa: No se ha definido un punto de Origen y Destino en el mapa guardado en el fichero' \
    "$tmp/out" || falla "info no dice por qué: $(cat "$tmp/out")"
  ejecutar info "$tmp/origen-fuera.mpc"
  grep -qx 'Aviso: una ejecución rechazaría este mapa: El fichero de mapa no es válido' "$tmp/out" || falla "info: $(cat "$tmp/out")"
  ejecutar info "$tmp/g1_10x10.mpc"
  grep -q 'rechazaría' "$tmp/out" && falla "info rechaza un mapa bueno"
  # serie names only the files it wrote.
  ejecutar serie KOLV --mapa "$tmp/g1_10x10.mpc" --iteraciones 1 --recursos 1 --semilla-inicial 1 --semilla-final 1
  espera_salida 0 "serie sin soluciones"
  grep -qx 'Semilla 1: 0 soluciones' "$tmp/out" || falla "serie: $(cat "$tmp/out")"
  # A --config that cannot be read: the reader's verdict in every command that takes one, none
  # running on the program's configuration instead.
  for config in "$tmp/no-existe.ini" "$tmp/carpeta.mpc" /dev/null; do
    veredicto=
    for orden in "info $tmp/g1_10x10.mpc --zvo --config $config" "ejecutar KOLV --mapa $tmp/g1_10x10.mpc --config $config" \
                 "serie KOLV --mapa $tmp/g1_10x10.mpc --semilla-inicial 1 --semilla-final 1 --config $config" \
                 "exacto --mapa $tmp/g1_10x10.mpc --config $config" "dibujar $tmp/g1_10x10.mpc -o $tmp/d.png --config $config"; do
      read -r -a a <<<"$orden"
      ejecutar "${a[@]}"
      espera_salida 2 "$orden"
      [[ -z $veredicto ]] && veredicto=$(cat "$tmp/err")
      [[ $(cat "$tmp/err") == "$veredicto" && $veredicto == "kolv: No se puede "*"\"$config\": "* ]] ||
        falla "$orden: $(cat "$tmp/err") (se esperaba $veredicto)"
    done
  done
  ;;

casos_unicos)
  # Each folder of casos/ is one run whose outputs were computed with the exact steps alone: kolv
  # with the words of orden.txt, in a folder holding only its map and cfg.ini, writes exactly the
  # files of esperado/ and shows exactly the messages of esperado/mensajes.txt before "Resultado:".
  n=0
  for caso in "$datos"/casos/*/; do
    nombre=$(basename "$caso")
    dir=$tmp/$nombre
    mkdir "$dir"
    find "$caso" -maxdepth 1 -type f ! -name orden.txt ! -name README.md -exec cp {} "$dir/" \;
    read -r -a args <"$caso/orden.txt"
    (cd "$dir" && ejecutar "${args[@]}" && espera_salida 0 "$nombre" && mv "$tmp/out" "$tmp/$nombre.out")
    diff <(sed '/^Resultado:/,$d' "$tmp/$nombre.out") "$caso/esperado/mensajes.txt" >&2 || falla "$nombre: mensajes distintos"
    diff <(ls "$dir") <({ ls "$caso"; ls "$caso/esperado"; } | grep -vx 'orden.txt\|README.md\|mensajes.txt\|esperado' | sort) >&2 ||
      falla "$nombre: no son los ficheros esperados"
    for f in "$caso"/esperado/*; do
      [[ $(basename "$f") == mensajes.txt ]] && continue
      cmp "$f" "$dir/$(basename "$f")" || falla "$nombre: $(basename "$f") distinto"
    done
    n=$((n + 1))
  done
  [[ $n -ge 3 ]] || falla "solo $n casos en $datos/casos"
  ;;

*)
  falla "caso desconocido: $caso"
  ;;
esac
