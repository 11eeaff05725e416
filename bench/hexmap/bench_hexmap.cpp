// Redrawing a whole battlefield cell by cell and showing it with one repaint, as the main window
// does after loading or editing a map.
#include <QApplication>
#include <benchmark/benchmark.h>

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
