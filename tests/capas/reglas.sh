#!/usr/bin/env bash
# The layers as the sources include them: each folder includes only its own headers and those of
# the layers below it, the engine no Qt at all, the Qt Gui layers no widgets. The targets' links are
# checked when CMake configures (cmake/Capas.cmake).
#   reglas.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 1

# folder -> the folders its includes may name
declare -A permitidas=(
  [model]="model"
  [ants]="ants model"
  [colony]="colony ants model"
  [colony4]="colony4 ants model"
  [analysis]="analysis ants model"
  [run]="run colony colony4 analysis ants model"
  [render]="render model"
  [drawing]="drawing render model"
  [hexmap]="hexmap render"
  [plots]="plots analysis ants model"
  # The window and kolv reach the colonies through the run layer only.
  [ui/comun]="ui model"
  [ui/params]="ui run render ants model"
  [ui/main]="ui run analysis plots drawing hexmap render ants model"
  [cli]="cli run analysis ants model"
)
motor=(model ants colony colony4 analysis run)
gui=(render drawing plots)
fallos=0
falla() { echo "FALLO: $*" >&2; fallos=$((fallos + 1)); }

for capa in "${!permitidas[@]}"; do
  while IFS= read -r linea; do
    fichero=${linea%%:*}
    destino=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$linea")
    [[ " ${permitidas[$capa]} " == *" $destino "* ]] || falla "$fichero incluye $destino/ (la capa $capa solo puede usar ${permitidas[$capa]})"
  done < <(grep -HE '^\s*#\s*include\s+"[^"]+/' "$capa"/*.h "$capa"/*.cpp 2>/dev/null)
  # Every include names its folder, so that the rule above sees it.
  while IFS= read -r linea; do
    falla "include sin carpeta: $linea"
  done < <(grep -HE '^\s*#\s*include\s+"[^/"]+"' "$capa"/*.h "$capa"/*.cpp 2>/dev/null | grep -v '\.moc"')
done
for capa in "${motor[@]}"; do
  while IFS= read -r linea; do falla "el motor incluye Qt: $linea"; done \
    < <(grep -HE '^\s*#\s*include\s+<Q' "$capa"/*.h "$capa"/*.cpp 2>/dev/null)
done
for capa in "${gui[@]}"; do
  while IFS= read -r linea; do falla "una capa de Qt Gui incluye widgets: $linea"; done \
    < <(grep -HE '^\s*#\s*include\s+<(QtWidgets|QWidget|QApplication|QMainWindow|QDialog|QLabel|QPushButton|QMessageBox|QFileDialog)' \
        "$capa"/*.h "$capa"/*.cpp 2>/dev/null)
done
if ((fallos > 0)); then exit 1; fi
echo "Las capas se incluyen en un solo sentido"
