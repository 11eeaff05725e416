// Redrawing a whole battlefield cell by cell and showing it with one repaint, as the main window
// does after loading or editing a map; redrawing and scrolling maps of any size.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "hexmap/ControlHex.h"

namespace {

constexpr int LADO = 45;

void PrepararMapa(THexMap& mapa, int radio) {
  mapa.SetHexColumns(LADO);
  mapa.SetHexRows(LADO);
  mapa.SetHexRadius(radio);
  mapa.SetHex3d(false);
  mapa.SetHexColor(clWhite);
  mapa.SetBackColor(clBtnFace);
  mapa.SetLineColor(clGray);
}

void PintarTodo(THexMap& mapa, int pasada) {
  for (int fila = 1; fila <= LADO; ++fila)
    for (int columna = 1; columna <= LADO; ++columna) {
      // Rows and columns count from 1, and the cell is passed as {columna, fila}. pasada shifts
      // the pattern so that successive redraws differ: cell (1, 1) gives 2 % 3 = 2, lime, on pass
      // 0 and 3 % 3 = 0, yellow, on pass 1.
      const TColor relleno = ((fila + columna + pasada) % 3 == 0) ? clYellow : clLime;
      mapa.PaintCell(relleno, bsSolid, {columna, fila}, psSolid, clGray, 1, true, false);
    }
}

void BM_RedibujarCeldasYRepintar(benchmark::State& state) {
  THexMap mapa;
  PrepararMapa(mapa, static_cast<int>(state.range(0)));
  // Shown, and its pending events handled, before the loop, so that the first display is not
  // timed.
  mapa.show();
  QCoreApplication::processEvents();
  int pasada = 0;
  for (auto _ : state) {
    PintarTodo(mapa, pasada++);
    mapa.RefreshMap();
  }
  // 45 x 45 = 2025 cells per iteration, which the library reports as a rate per second.
  state.SetItemsProcessed(state.iterations() * LADO * LADO);
}
BENCHMARK(BM_RedibujarCeldasYRepintar)->Arg(8)->Arg(12)->Unit(benchmark::kMillisecond);

// The hatch of the analysis overlays on every cell.
void BM_TramarTodo(benchmark::State& state) {
  THexMap mapa;
  PrepararMapa(mapa, 12);
  mapa.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    for (int fila = 1; fila <= LADO; ++fila)
      for (int columna = 1; columna <= LADO; ++columna)
        mapa.PaintCell(clBlack, bsDiagCross, {columna, fila}, psSolid, clGray, 1, true, false);
    mapa.RefreshMap();
  }
}
BENCHMARK(BM_TramarTodo)->Unit(benchmark::kMillisecond);

// A property write that rebuilds the plain map.
void BM_ReconstruirMapa(benchmark::State& state) {
  THexMap mapa;
  PrepararMapa(mapa, 12);
  bool blanco = false;
  for (auto _ : state) {
    // The map starts white and blanco starts false, so the first write is silver and each write
    // changes the colour.
    mapa.SetHexColor(blanco ? clWhite : clSilver);
    blanco = !blanco;
  }
}
BENCHMARK(BM_ReconstruirMapa)->Unit(benchmark::kMillisecond);

// Maps of any size as the window shows them: only the part in view is drawn. Each benchmark fails
// when a redraw draws more cells than a view holds or takes longer than a window may freeze.
constexpr QSize VISTA(545, 640);
constexpr int64_t MAXIMO_CELDAS_POR_DIBUJO = 20000;

void MapaGrande(THexMapRenderer& m, int lado) {
  m.LimitarZona(true);
  m.SetHexColumns(lado);
  m.SetHexRows(lado);
  m.SetHexRadius(8);
  m.SetHex3d(false);
  m.SetHexColor(clWhite);
  m.SetVista(QRect(QPoint((m.Size().width() - VISTA.width()) / 2, (m.Size().height() - VISTA.height()) / 2), VISTA));
}

void PintarCeldas(THexMapRenderer& m, int lado, int pasada) {
  for (int fila = 1; fila <= lado; ++fila)
    for (int columna = 1; columna <= lado; ++columna) {
      const TColor relleno = ((fila + columna + pasada) % 3 == 0) ? clYellow : clLime;
      m.PaintCell(relleno, bsSolid, {columna, fila}, psSolid, clGray, 1, true, false);
    }
}

void Cota(benchmark::State& state, int64_t celdas, double ms_por_dibujo, double maximo_ms) {
  state.counters["celdas_por_dibujo"] = static_cast<double>(celdas);
  if (celdas > MAXIMO_CELDAS_POR_DIBUJO)
    state.SkipWithError(("se dibujan " + std::to_string(celdas) + " celdas por dibujo").c_str());
  else if (ms_por_dibujo > maximo_ms)
    state.SkipWithError(("un dibujo tarda " + std::to_string(ms_por_dibujo) + " ms").c_str());
}

// The window's full redraw: the grid rebuilt, every cell of the map painted again, one repaint.
void BM_RedibujarMapaEntero(benchmark::State& state) {
  const int lado = static_cast<int>(state.range(0));
  THexMapRenderer m;
  MapaGrande(m, lado);
  int pasada = 0;
  int64_t celdas = 0;
  const auto inicio = std::chrono::steady_clock::now();
  for (auto _ : state) {
    m.SetMapGridOn(false);
    m.SetMapGridOn(true);
    PintarCeldas(m, lado, pasada++);
    m.RefreshMap();
    celdas = std::max(celdas, m.CeldasDibujadas());
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
  Cota(state, celdas, ms / static_cast<double>(state.iterations()), 500);
  state.SetItemsProcessed(state.iterations() * lado * lado);
}
BENCHMARK(BM_RedibujarMapaEntero)->Arg(45)->Arg(200)->Arg(1024)->Unit(benchmark::kMillisecond);

// One step of the mouse wheel down the map (three lines of 20 pixels), wrapping at the bottom.
void BM_PasoDeScroll(benchmark::State& state) {
  const int lado = static_cast<int>(state.range(0));
  THexMapRenderer m;
  MapaGrande(m, lado);
  PintarCeldas(m, lado, 0);
  QRect vista(QPoint(std::max(0, (m.Size().width() - VISTA.width()) / 2), 0), VISTA);
  int64_t celdas = 0;
  const auto inicio = std::chrono::steady_clock::now();
  for (auto _ : state) {
    vista.translate(0, 60);
    if (vista.top() >= m.Size().height()) vista.moveTop(0);
    const QRect antes = m.Zona();
    m.SetVista(vista);
    if (m.Zona() != antes) celdas = std::max(celdas, m.CeldasDibujadas());
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
  Cota(state, celdas, ms / static_cast<double>(state.iterations()), 50);
}
BENCHMARK(BM_PasoDeScroll)->Arg(45)->Arg(200)->Arg(1024)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Has to come before QApplication, which picks its platform plugin when constructed; a non-empty
  // value from the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // QApplication and Initialize each take the options they know out of argv; anything left over
  // ends the program with 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
