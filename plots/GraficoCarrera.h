// The figure of a race: each candidate's mean value in each stage it ran, the eliminated ones apart
// and the final elites marked, from the race log (carrera.csv) and elites.ini beside it.
#pragma once

#include <string>

#include "plots/GraficosCampana.h"

// Reads <carpeta>/carrera.csv and <carpeta>/elites.ini and writes <carpeta>/carrera.png and .svg;
// `indicador` names the y axis. Needs a QGuiApplication (fonts).
t_grafico_campana GraficoCarrera(const std::string& carpeta, const std::string& indicador);
