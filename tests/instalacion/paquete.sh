#!/usr/bin/env bash
# Builds the Debian package from a build tree, unpacks it into a scratch root and runs both programs
# from there, as a user of a fresh installation would.
#   paquete.sh CPACK BUILD_DIR SOURCE_DIR SCRATCH_DIR WITH_EDITOR(0|1)
set -euo pipefail
cpack=$1 build=$2 fuente=$3 tmp=$4 editor=$5

fallo() { echo "FALLO: $*" >&2; exit 1; }

rm -rf "$tmp"
mkdir -p "$tmp"

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log" >&2; fallo "cpack no ha construido el paquete"; }
debs=("$tmp"/cpack/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fallo "se esperaba un solo .deb en $tmp/cpack"
deb=${debs[0]}

# What dpkg needs to install it on a fresh system: the libraries it links against, declared.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
necesarios=(libc6 libstdc++6)
((editor)) && necesarios+=(libqt6core6 libqt6gui6 libqt6widgets6)
declarados=$(sed 's/ *([^)]*)//g; s/, */\n/g; s/ *|[^\n]*//g' <<<"$depends")
for p in "${necesarios[@]}"; do
  grep -Fxq "$p" <<<"$declarados" || fallo "Depends no declara $p"
done
[[ $(dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles) == /etc/qtv-vizi/qtv_VIZI.ini ]] ||
  fallo "la configuración no figura como conffile"

# Debian's own checks of a package: no errors (warnings are allowed).
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" >"$tmp/lintian.log" 2>&1 || { cat "$tmp/lintian.log" >&2; fallo "lintian encuentra errores"; }
fi

raiz=$tmp/raiz
dpkg-deb -x "$deb" "$raiz"
bin=$raiz/usr/bin
esperados=(usr/bin/kolv etc/qtv-vizi/qtv_VIZI.ini usr/share/man/man1/kolv.1.gz
           usr/share/qtv-vizi/examples/m30x30.mpc usr/share/qtv-vizi/examples/README.md
           usr/share/doc/qtv-vizi/README.md usr/share/doc/qtv-vizi/copyright usr/share/doc/qtv-vizi/changelog.gz
           usr/share/doc/qtv-vizi/docs/campanas.md usr/share/doc/qtv-vizi/docs/img/capas.svg)
((editor)) && esperados+=(usr/bin/qTV_VIZI usr/bin/kolv-grafico usr/share/man/man1/kolv-grafico.1.gz usr/share/applications/qtv-vizi.desktop
                          usr/share/icons/hicolor/scalable/apps/qtv-vizi.svg
                          usr/share/icons/hicolor/256x256/apps/qtv-vizi.png usr/share/man/man1/qTV_VIZI.1.gz)
for f in "${esperados[@]}"; do [[ -f $raiz/$f ]] || fallo "el paquete no trae $f"; done
cmp -s "$raiz/etc/qtv-vizi/qtv_VIZI.ini" "$fuente/instalacion/qtv_VIZI.ini" ||
  fallo "el qtv_VIZI.ini del paquete no es el de ejemplo"
[[ $(readlink "$bin/qtv_VIZI.ini") == /etc/qtv-vizi/qtv_VIZI.ini ]] ||
  fallo "/usr/bin/qtv_VIZI.ini no enlaza con /etc/qtv-vizi/qtv_VIZI.ini"
for p in "$bin"/kolv "$bin"/kolv-grafico "$bin"/qTV_VIZI; do
  [[ -e $p ]] || continue
  if ldd "$p" | grep -q 'not found'; then ldd "$p" >&2; fallo "faltan bibliotecas de $(basename "$p")"; fi
done

if command -v groff >/dev/null; then
  for m in "$raiz"/usr/share/man/man1/*.1.gz; do
    avisos=$(zcat "$m" | groff -man -Tutf8 -K utf8 -ww -z 2>&1)
    [[ -z $avisos ]] || fallo "$(basename "$m"): $avisos"
  done
fi
if ((editor)) && command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$raiz/usr/share/applications/qtv-vizi.desktop" || fallo "entrada de menú no válida"
fi

# Everything below runs from a working folder of the user, with a copy of an installed example.
export HOME=$tmp/casa LC_ALL=C.UTF-8
mkdir -p "$HOME"
trabajo() { mkdir -p "$tmp/$1" && cp "$raiz/usr/share/qtv-vizi/examples/m30x30.mpc" "$tmp/$1/"; cd "$tmp/$1"; }

trabajo uno
"$bin/kolv" info m30x30.mpc >info.txt || fallo "kolv info"
grep -q '^Dimensiones: 30 filas x 30 columnas$' info.txt || { cat info.txt >&2; fallo "kolv info no describe el mapa"; }
"$bin/kolv" ejecutar KOLV --mapa m30x30.mpc --iteraciones 60 >ejecutar.txt || fallo "kolv ejecutar"
grep -Eq '^Resultado: [1-9]' ejecutar.txt || { cat ejecutar.txt >&2; fallo "kolv ejecutar no ha encontrado soluciones"; }
[[ -s m30x30.sol ]] || fallo "kolv ejecutar no ha escrito m30x30.sol"
informe="[m30x30] MejoresF_KOLV_RT_aLBD_60it20h_rs.txt"
[[ -f $informe ]] || fallo "kolv ejecutar no ha escrito «$informe»"
# The report is Windows-1252: match the accented letter as any byte.
LC_ALL=C grep -aq '^recursos = 2000  salud = 1000  cap. Adquisici.n =18' "$informe" ||
  fallo "el informe no muestra la capacidad de la unidad por defecto"
if ((editor)); then
  "$bin/kolv" frente -o frente.svg --referencia m30x30.sol m30x30.sol >/dev/null || fallo "kolv frente"
  grep -q '<svg' frente.svg || fallo "kolv frente no ha escrito un SVG"
fi

# The configuration read is the one beside the executable: a changed copy in its place changes the
# unit's capacity and leaves the enemies' one at its default.
rm "$bin/qtv_VIZI.ini"
sed '0,/^;Capacidad_Adquisicion=18$/s//Capacidad_Adquisicion=7/' "$fuente/instalacion/qtv_VIZI.ini" >"$bin/qtv_VIZI.ini"
trabajo dos
"$bin/kolv" ejecutar KOLV --mapa m30x30.mpc --iteraciones 60 >/dev/null || fallo "kolv ejecutar con la configuración cambiada"
LC_ALL=C grep -aq 'cap. Adquisici.n =7'$'\r' "$informe" || fallo "kolv no ha leído el qtv_VIZI.ini de su carpeta"
LC_ALL=C grep -aq '^cap. Adquisici.n = 18  num. enemigos conocidos = 6' "$informe" ||
  fallo "la capacidad de los enemigos ha cambiado"

if ((editor)); then
  # The editor takes no arguments and reads no variables of its own, so nothing can ask it to quit:
  # it has started when it is still in its message loop after a few seconds, where a missing library
  # or platform plugin, or a failure while building its windows, ends it at once.
  trabajo editor
  set +e
  QT_QPA_PLATFORM=offscreen timeout -s TERM 4 "$bin/qTV_VIZI" >salida.txt 2>errores.txt
  rc=$?
  set -e
  grep -v 'XDG_RUNTIME_DIR' errores.txt >&2 || true
  [[ $rc -eq 124 ]] || fallo "qTV_VIZI ha terminado por sí solo al arrancar (estado $rc)"
  if grep -v 'XDG_RUNTIME_DIR' errores.txt | grep -q .; then fallo "qTV_VIZI ha escrito errores al arrancar"; fi
fi
programas=kolv
((editor)) && programas="kolv y qTV_VIZI"
echo "Paquete $(basename "$deb") instalado en $raiz: $programas funcionan desde allí"
