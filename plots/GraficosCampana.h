// The plots of a campaign's analysis under <analisis>/graficos/, each as PNG, SVG and PDF: boxplots
// of every indicator per map, attainment surfaces per map (the median of each configuration) and
// per configuration, and convergence per map when the runs were traced. Needs a QGuiApplication.
#pragma once

#include <string>
#include <vector>

#include <QPointF>

#include "plots/Marco.h"
#include "analysis/AnalisisCampana.h"

struct t_grafico_campana {
  std::string base;  // path without extension
  std::string mapa;
  t_marco marco;
  std::vector<QPointF> puntos;  // every data point drawn, in pixels
};

t_grafico_campana GraficoCajas(const t_analisis_campana& a, const std::string& mapa, const std::string& indicador);
// With `conf` empty, the median surface of every configuration on one panel; otherwise every level
// of that configuration, on the axes every panel of the map shares.
t_grafico_campana GraficoSuperficies(const t_analisis_campana& a, const std::string& mapa,
                                     const std::string& conf = "");
t_grafico_campana GraficoConvergencia(const t_analisis_campana& a, const std::string& mapa);

// The first-order difference of the attainment functions of a pair on a map, in two panels: the
// regions where the first attains more often, shaded by how much, and where the second does.
t_grafico_campana GraficoDiferenciaAlcance(const t_analisis_campana& a, const std::string& mapa,
                                           const t_diferencia_alcance& d);
// Time to target on a traced map: per configuration, the share of its runs whose hypervolume ratio
// has reached `objetivo` by each iteration; with `segundos`, by each estimated CPU second, for the
// configurations whose runs all have their CPU time.
t_grafico_campana GraficoObjetivo(const t_analisis_campana& a, const std::string& mapa, double objetivo,
                                  bool segundos = false);
// Nemenyi's critical-difference diagram of an indicator's Friedman mean ranks: each configuration
// at its rank, and bars over the groups whose ranks differ by less than the critical difference.
// Only for an indicator whose Friedman test is reported.
t_grafico_campana GraficoDiferenciaCritica(const t_analisis_campana& a, const std::string& indicador);

// Draws and writes every plot, and the page that shows them (index.html); returns what was drawn.
std::vector<t_grafico_campana> DibujarGraficosCampana(const t_analisis_campana& a, IMensajes& mensajes);
// Every file DibujarGraficosCampana wrote, for the analysis's manifest.
std::vector<std::string> FicherosDibujados(const t_analisis_campana& a, const std::vector<t_grafico_campana>& g);
