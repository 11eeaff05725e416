// Solutions in the main window: a run from "Ejecutar Algoritmos", loading a solutions file, the
// list and the detail, the paths drawn with their hatches and hidden-step outlines, clearing them,
// and the front plot window with its exact front and point picking.
#include <QAction>
#include <QFile>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QPointer>
#include <QTimer>
#include <cstring>
#include <functional>

#include "tests/comun/PruebaQt.h"
#include "ui/comun/ConfiguracionPrograma.h"
#include "drawing/ColoresMapa.h"
#include "model/Costes.h"
#include "drawing/DibujoMapa.h"
#include "model/Fichero.h"
#include "model/Formato.h"
#include "model/Generador.h"
#include "model/LineaVision.h"
#include "tests/comun/LocaleNumerico.h"
#include "ui/params/ParamsKOLV.h"
#include "ants/Soluciones.h"
#include "ui/main/VentanaFrente.h"
#include "tests/gui/VentanaPrueba.h"

namespace {

// Origin at (0, 0), destination at (3, 2), every terrain on the way; no enemy.
t_tablero MapaPequeno() {
  t_tablero t = NuevoTablero(10, 10);
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j) t[i][j] = CeldaEditada(j, i, TIPO_NORMAL, 0);
  t[0][0].marca = MARCA_ORIGEN;
  t[0][1] = CeldaEditada(1, 0, TIPO_AGUA, -1);
  t[1][2] = CeldaEditada(2, 1, TIPO_BOSQUE, 2);
  t[1][3] = CeldaEditada(3, 1, TIPO_OBSTACULO, 3);
  t[2][3].marca = MARCA_DESTINO;
  return t;
}

t_solucion Solucion(double fr, double fs, const t_tablero& t, const std::vector<std::pair<int, int>>& celdas) {
  t_solucion s;
  s.Fr = fr;
  s.Fs = fs;
  for (const auto& [columna, fila] : celdas) s.camino.push_back(t[fila][columna]);
  return s;
}

// Three solutions: a path through every terrain, the origin next to the destination, a short one.
t_frente_pareto TresSoluciones(const t_tablero& t) {
  t_frente_pareto f;
  f.soluciones.push_back(Solucion(1234.56789, 0.000012345678, t, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {3, 2}}));
  f.soluciones.push_back(Solucion(12.5, 7.25, t, {{0, 0}, {0, 1}}));
  f.soluciones.push_back(Solucion(3, 2000, t, {{0, 0}, {1, 1}, {2, 2}, {3, 2}}));
  f.num = 3;
  return f;
}

QString Texto(QTableWidget* g, int fila, int columna) {
  const QTableWidgetItem* i = g->item(fila, columna);
  return i ? i->text() : QString();
}

QStringList Detalle(const TfrmMapaKOLV& w) {
  QStringList l;
  for (int k = 0; k < w.lbDetalleSoluciones()->count(); ++k) l << w.lbDetalleSoluciones()->item(k)->text();
  return l;
}

// Calls `accion` on the parameters form once it is shown modally. The timer stays until then.
QPointer<QTimer> CuandoFormulario(std::function<void(TfmrParametrosKOLV*)> accion) {
  return CuandoAbierta<TfmrParametrosKOLV>(std::move(accion));
}

// A square generated map with one enemy, written at `mapa` and loaded into the editor of v.
void CargarMapaGenerado(VentanaPrueba& v, const QString& mapa, int32_t lado, int32_t semilla) {
  t_parametros_generador p;
  p.filas = lado;
  p.columnas = lado;
  p.semilla = semilla;
  p.enemigos = 1;
  ::EscribirMapa(mapa.toStdString(), GenerarMapa(p));
  v.w->CargarMapaEnEditor(mapa);
}

int CuentaPixeles(const QImage& imagen, QPoint centro, int radio, QColor color) {
  int n = 0;
  for (int y = centro.y() - radio; y <= centro.y() + radio; ++y)
    for (int x = centro.x() - radio; x <= centro.x() + radio; ++x)
      if (imagen.pixelColor(x, y) == color) ++n;
  return n;
}

}  // namespace

class PruebaSoluciones : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QString inicial_;

  // A window showing the small map from its file, with the three solutions written beside it.
  QString MapaYSoluciones(VentanaPrueba& v, float lambda = 0.3f) {
    const QString mapa = Ruta(dir_, "pequeno.mpc");
    const QString sol = Ruta(dir_, "pequeno.sol");
    const t_tablero t = MapaPequeno();
    ::EscribirMapa(mapa.toStdString(), t);
    EscribirSoluciones(sol.toStdString(), TresSoluciones(t), lambda);
    v.w->CargarMapaEnEditor(mapa);
    return sol;
  }

  void Cargar(VentanaPrueba& v, const QString& sol) {
    v.dialogos.respuestas.push_back(sol);
    v.Pulsar("btnCargarSoluciones");
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    inicial_ = QDir::currentPath();
  }
  void init() {
    std::setlocale(LC_NUMERIC, "C");
    QDir::setCurrent(dir_.path());
  }
  void cleanupTestCase() { QDir::setCurrent(inicial_); }

  // The list writes numbers with the decimal separator of the user's locale.
  void listaYDetalle_data() {
    QTest::addColumn<bool>("coma");
    QTest::addColumn<QStringList>("recursos");
    QTest::addColumn<QStringList>("salud");
    QTest::newRow("C") << false << QStringList{"1234.568", "12.5", "3"} << QStringList{"1.234568e-05", "7.25", "2000"};
    QTest::newRow("coma") << true << QStringList{"1234,568", "12,5", "3"}
                          << QStringList{"1,234568e-05", "7,25", "2000"};
  }
  void listaYDetalle() {
    QFETCH(bool, coma);
    QFETCH(QStringList, recursos);
    QFETCH(QStringList, salud);
    LocaleNumerico locale;
    if (coma && !locale.PonerConComa()) QSKIP("no locale with a decimal comma");
    if (!coma) QVERIFY(locale.Poner("C"));
    VentanaPrueba v;
    const QString sol = MapaYSoluciones(v);
    Cargar(v, sol);
    const t_dialogo_fichero& d = v.dialogos.pedidos.back();
    QCOMPARE(d.titulo, QString("Seleccione un Fichero de Soluciones para Cargar"));
    QCOMPARE(d.filtro, QString("Fichero de Soluciones de Mapa KOLV|*.sol"));
    QCOMPARE(d.extension, QString("*.sol"));
    QVERIFY(d.debe_existir && !d.guardar);
    QCOMPARE(d.carpeta, dir_.path());

    QTableWidget* g = v.w->sgSoluciones();
    QCOMPARE(g->rowCount(), 4);
    QCOMPARE(Texto(g, 0, 0), QString("Nº"));
    QCOMPARE(Texto(g, 0, 1), QString("Fit. Recursos"));
    QCOMPARE(Texto(g, 0, 2), QString("Fit. Salud"));
    for (int k = 0; k < 3; ++k) {
      QCOMPARE(Texto(g, k + 1, 0), QString::number(k));
      QCOMPARE(Texto(g, k + 1, 1), recursos[k]);
      QCOMPARE(Texto(g, k + 1, 2), salud[k]);
    }
    QCOMPARE(v.w->SolucionSeleccionada(), std::optional<int32_t>(0));
    QCOMPARE(g->selectedItems().front()->row(), 1);
    QCOMPARE(v.w->txtInfoLAMBDASol()->text(), QString(" 30% rapidez  -  70% seguridad"));
    QVERIFY(v.w->soluciones_cargadas);
    QVERIFY(v.w->btnMostrarSolucion()->isEnabled());

    // The costs are those of the path itself, not the fitness of the file.
    const t_camino& p = v.w->frente_cargado.soluciones[0].camino;
    const QString costes = QString::fromStdString("[ recursos: " + FormatoGeneral(CosteCaminoRecursos(p, 0, 4), 7) +
                                                  "  |  salud: " + FormatoGeneral(CosteCaminoSalud(p, 0, 4), 7) + " ]");
    QVERIFY(!costes.contains(recursos[0]));
    const QString linea(68, '-');
    QCOMPARE(Detalle(*v.w), QStringList({"SOLUCIÓN 0", linea, costes, linea, "[0,0],  alt= 0, NORMAL, ORIGEN UNIDAD",
                                         "[1,0],  alt= -1, AGUA, ", "[2,1],  alt= 2, BOSQUE, ", "[3,1],  alt= 3, ",
                                         "[3,2],  alt= 0, NORMAL, DESTINO UNIDAD"}));

    // Another row chosen with the mouse shows its solution.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(3, 1)).center());
    QCOMPARE(v.w->SolucionSeleccionada(), std::optional<int32_t>(2));
    QCOMPARE(Detalle(*v.w).front(), QString("SOLUCIÓN 2"));
    QCOMPARE(Detalle(*v.w).size(), 4 + 4);
    // The header row cannot be chosen.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(0, 1)).center());
    QCOMPARE(v.w->SolucionSeleccionada(), std::optional<int32_t>(2));
  }

  void textoDeLambda_data() {
    QTest::addColumn<float>("lambda");
    QTest::addColumn<QString>("texto");
    QTest::newRow("0,5") << 0.5f << " 50% rapidez  -  50% seguridad";
    QTest::newRow("0,1") << 0.1f << " 10% rapidez  -  90% seguridad";
    QTest::newRow("0,9") << 0.9f << " 90% rapidez  -  10% seguridad";
    QTest::newRow("0,05") << 0.05f << "";
    QTest::newRow("1") << 1.0f << "";
    QTest::newRow("0") << 0.0f << "";
  }
  void textoDeLambda() {
    QFETCH(float, lambda);
    QFETCH(QString, texto);
    VentanaPrueba v;
    v.w->txtInfoLAMBDASol()->setText("antes");
    Cargar(v, MapaYSoluciones(v, lambda));
    QCOMPARE(v.w->txtInfoLAMBDASol()->text(), texto);
  }

  // Every drawn path counts up the hatch, the two-step one too, and clearing starts it again.
  void ordenDeTramas() {
    VentanaPrueba v;
    Cargar(v, MapaYSoluciones(v));
    QTableWidget* g = v.w->sgSoluciones();
    QVERIFY(!v.w->btnLimpiarSoluciones()->isEnabled());
    const std::vector<TBrushStyle> orden = {bsVertical, bsHorizontal, bsFDiagonal, bsBDiagonal, bsVertical};
    for (std::size_t k = 0; k < orden.size(); ++k) {
      v.Pulsar("btnMostrarSolucion");
      QCOMPARE(v.w->soluciones_dibujadas, int32_t(k + 1));
      for (const auto& [columna, fila] : std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 1}}) {
        const THexCellStyle e = v.Estilo(columna, fila);
        QCOMPARE(int(e.BrushStyle), int(orden[k]));
        QCOMPARE(e.BrushColor, clBlack);
        QCOMPARE(e.PenColor, clBlack);  // no enemy: every step black
        QCOMPARE(e.PenWidth, 2);
        QCOMPARE(int(e.PenStyle), int(psSolid));
      }
      QVERIFY(v.w->btnLimpiarSoluciones()->isEnabled());
    }
    // The ends are not drawn.
    QCOMPARE(v.Estilo(0, 0).PenWidth, 4);
    QCOMPARE(v.Estilo(3, 2).PenColor, clYellow);
    // Hatch lines over the terrain, which shows between them.
    const QImage imagen = v.w->MapaHEX()->MapBitmap();
    const QPoint c = v.Centro(1, 0);
    QVERIFY(CuentaPixeles(imagen, c, 6, Qt::black) > 0);
    QVERIFY(CuentaPixeles(imagen, c, 6, ColorQt(ColorTerreno(TIPO_AGUA, -1))) > 20);

    // The origin next to the destination draws nothing but still counts.
    g->selectRow(2);
    QCOMPARE(Detalle(*v.w).front(), QString("SOLUCIÓN 1"));
    const QImage antes = v.w->MapaHEX()->MapBitmap();
    v.Pulsar("btnMostrarSolucion");
    QCOMPARE(v.w->soluciones_dibujadas, 6);
    QCOMPARE(v.w->MapaHEX()->MapBitmap(), antes);
    g->selectRow(1);
    v.Pulsar("btnMostrarSolucion");
    QCOMPARE(int(v.Estilo(1, 0).BrushStyle), int(bsFDiagonal));

    v.Pulsar("btnLimpiarSoluciones");
    QVERIFY(!v.w->btnLimpiarSoluciones()->isEnabled());
    QCOMPARE(v.w->soluciones_dibujadas, 0);
    QCOMPARE(int(v.Estilo(1, 0).BrushStyle), int(bsSolid));
    QCOMPARE(v.Estilo(1, 0).BrushColor, ColorTerreno(TIPO_AGUA, -1));
    v.Pulsar("btnMostrarSolucion");
    QCOMPARE(int(v.Estilo(1, 0).BrushStyle), int(bsVertical));
    QVERIFY(v.w->btnLimpiarSoluciones()->isEnabled());
  }

  // Steps hidden from every enemy are outlined in magenta, the others in black; enemies edited
  // after the load do not count.
  void pasosOcultos() {
    t_parametros_generador p;
    p.filas = 20;
    p.columnas = 20;
    p.semilla = 3;
    p.enemigos = 2;
    t_tablero t = GenerarMapa(p);
    // A path along every row of the map, end to end: far and near cells, behind forest and hills.
    t_frente_pareto f;
    f.num = 1;
    f.soluciones.resize(1);
    for (int i = 0; i < 20; ++i)
      for (int j = 0; j < 20; ++j) f.soluciones[0].camino.push_back(t[i][j]);
    const QString mapa = Ruta(dir_, "oculto.mpc");
    ::EscribirMapa(mapa.toStdString(), t);
    EscribirSoluciones(Ruta(dir_, "oculto.sol").toStdString(), f, 0.5f);

    VentanaPrueba v;
    v.w->CargarMapaEnEditor(mapa);
    Cargar(v, Ruta(dir_, "oculto.sol"));
    QCOMPARE(v.w->Documento().num_enemigos_mapa, 2);
    QCOMPARE(int(v.w->Documento().enemigos_mapa.size()), 2);
    // An enemy added afterwards sees nothing for "Mostrar Solución".
    v.w->Documento().mapa[10][10].marca = MARCA_ENEMIGO;
    v.Pulsar("btnMostrarSolucion");
    v.w->Documento().mapa[10][10].marca = t[10][10].marca;

    const t_lista_enemigos enemigos = EnemigosDelMapa(t);
    QCOMPARE(int(enemigos.size()), 2);
    int ocultos = 0, vistos = 0;
    std::optional<t_celda> oculto;
    const t_camino& camino = f.soluciones[0].camino;
    for (std::size_t k = 1; k + 1 < camino.size(); ++k) {
      const t_celda& c = camino[k];
      bool visto = false;
      for (const t_celda& e : enemigos) visto = visto || LineaVision(c, e, t, 19, 19, Configuracion());
      (visto ? vistos : ocultos) += 1;
      if (!visto && !oculto && c.marca == MARCA_NINGUNA) oculto = c;
      const THexCellStyle e = v.Estilo(c.x, c.y);
      QCOMPARE(e.PenColor, visto ? clBlack : TColor(0xFF00FF));
      QCOMPARE(e.PenWidth, 2);
    }
    QVERIFY(ocultos > 10);
    QVERIFY(vistos > 10);
    // The magenta outline is on the picture.
    QVERIFY(oculto);
    QVERIFY(CuentaPixeles(v.w->MapaHEX()->MapBitmap(), v.Centro(oculto->x, oculto->y), v.w->Documento().radio_hex,
                          QColor(0xFF, 0x00, 0xFF)) > 10);
  }

  // Over the background image only the outline of each step is drawn, and no style is recorded.
  void sobreLaImagen() {
    QImage fondo(QSize(600, 400), QImage::Format_RGB32);
    fondo.fill(Qt::green);
    QVERIFY(fondo.save(Ruta(dir_, "fondo.bmp"), "BMP"));
    VentanaPrueba v;
    Cargar(v, MapaYSoluciones(v));
    v.dialogos.respuestas.push_back(Ruta(dir_, "fondo.bmp"));
    v.Pulsar("btnImagenFondo");
    v.w->chkVerImagen()->click();
    QVERIFY(!v.w->MapaHEX()->NoMapImage());
    QVERIFY(v.w->Documento().mapa_filas >= 3);
    const THexCellStyle antes = v.Estilo(2, 1);
    const int h = v.w->MapaHEX()->HexApothem();
    const QPoint c = v.Centro(2, 1);
    auto negros_arriba = [&] {
      int n = 0;
      const QImage i = v.w->MapaHEX()->MapBitmap();
      for (int y = c.y() - h; y <= c.y() - h + 3; ++y)
        for (int x = c.x() - 4; x <= c.x() + 4; ++x) n += i.pixelColor(x, y) == QColor(Qt::black);
      return n;
    };
    QCOMPARE(negros_arriba(), 0);
    v.Pulsar("btnMostrarSolucion");
    QVERIFY(negros_arriba() > 4);
    QCOMPARE(v.w->MapaHEX()->MapBitmap().pixelColor(c), QColor(Qt::green));
    QCOMPARE(v.Estilo(2, 1), antes);
    QCOMPARE(v.w->soluciones_dibujadas, 1);
    // Clearing leaves the image for the plain map, every cell drawn again.
    v.Pulsar("btnLimpiarSoluciones");
    QVERIFY(!v.w->chkVerImagen()->isChecked());
    QCOMPARE(v.Estilo(2, 1).BrushColor, ColorTerreno(TIPO_BOSQUE, 2));
  }

  void faltanOrigenODestino() {
    VentanaPrueba v;
    const QString sol = MapaYSoluciones(v);
    Cargar(v, sol);
    v.w->Documento().mapa[2][3].marca = MARCA_NINGUNA;
    v.Pulsar("btnMostrarSolucion");
    QCOMPARE(v.mensajes.Ultimo(), std::string("Debe haber cargado un mapa con una celda ORIGEN y una celda DESTINO"));
    QCOMPARE(v.w->soluciones_dibujadas, 0);
    v.Pulsar("btnEjecutar");
    QCOMPARE(v.mensajes.Ultimo(), std::string("Debe especificar una celda ORIGEN y una celda DESTINO"));
    for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<TfmrParametrosKOLV*>(w));
  }

  // A file that cannot be read, or is no solutions file: a message, and the list as it was.
  void ficheroRechazado_data() {
    QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
    QTest::addColumn<QString>("mensaje");   // what the message says
    QTest::newRow("no existe") << QByteArray() << "No se puede abrir el fichero";
    QTest::newRow("vacío") << QByteArray("") << "El fichero de soluciones está vacío";
    QTest::newRow("texto") << QByteArray("no soy un fichero de soluciones\n") << "no es un fichero de soluciones";
  }

  // A damaged file loads what it holds whole, and the user is told: a file cut inside a path, one
  // cut right after a solution's record, and one announcing far more than it holds.
  void ficheroIncompleto_data() {
    QTest::addColumn<int>("registros");   // records kept of the whole file
    QTest::addColumn<int>("anunciadas");  // count written into the set record, 0: the file's own
    QTest::addColumn<int>("cargadas");
    const t_frente_pareto f = TresSoluciones(MapaPequeno());
    const int primera = 1 + 1 + int(f.soluciones[0].camino.size());
    const int segunda = primera + 1 + int(f.soluciones[1].camino.size());
    QTest::newRow("cortado en un camino") << segunda + 2 << 0 << 2;
    QTest::newRow("cortado tras un registro") << primera + 1 << 0 << 1;
    QTest::newRow("anuncia 1000") << -1 << 1000 << 3;
  }
  void ficheroIncompleto() {
    QFETCH(int, registros);
    QFETCH(int, anunciadas);
    QFETCH(int, cargadas);
    VentanaPrueba v;
    MapaYSoluciones(v);
    const t_frente_pareto entero = TresSoluciones(MapaPequeno());
    std::string bytes = BytesSoluciones(entero, 0.3f);
    if (registros >= 0) bytes.resize(std::size_t(registros) * 40);
    if (anunciadas > 0) std::memcpy(bytes.data(), &anunciadas, 4);
    const QString ruta = Ruta(dir_, "incompleto.sol");
    EscribirFicheroSeguro(ruta.toStdString(), bytes);
    Cargar(v, ruta);
    const std::string aviso = "el fichero anuncia " + std::to_string(anunciadas > 0 ? anunciadas : 3) +
                              " soluciones y contiene " + std::to_string(cargadas) + "; se han cargado " +
                              std::to_string(cargadas);
    QCOMPARE(v.mensajes.Ultimo(), "Fichero de soluciones incompleto (" + ruta.toStdString() + "): " + aviso);
    QCOMPARE(v.w->frente_cargado.num, cargadas);
    QCOMPARE(v.w->sgSoluciones()->rowCount(), cargadas + 1);
    // What is listed is whole: the paths and costs as written.
    for (int k = 0; k < cargadas; ++k) {
      const t_solucion& s = v.w->frente_cargado.soluciones[std::size_t(k)];
      QCOMPARE(s.camino.size(), entero.soluciones[std::size_t(k)].camino.size());
      QCOMPARE(s.Fr, entero.soluciones[std::size_t(k)].Fr);
      QCOMPARE(v.w->sgSoluciones()->item(k + 1, 1)->text().toStdString(), FormatoGeneral(s.Fr, 7));
    }
  }
  void ficheroRechazado() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, mensaje);
    VentanaPrueba v;
    const QString sol = MapaYSoluciones(v);
    Cargar(v, sol);
    v.Pulsar("btnMostrarSolucion");
    const QImage dibujado = v.w->MapaHEX()->MapBitmap();
    const QString ruta = Ruta(dir_, "rechazado.sol");
    QFile::remove(ruta);
    if (!bytes.isNull()) {
      QFile f(ruta);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(bytes);
    }
    const std::size_t mensajes = v.mensajes.textos.size();
    Cargar(v, ruta);
    QCOMPARE(v.mensajes.textos.size(), mensajes + 1);
    QVERIFY2(QString::fromStdString(v.mensajes.Ultimo()).contains(mensaje), v.mensajes.Ultimo().c_str());
    QVERIFY(v.w->soluciones_cargadas);
    QVERIFY(v.w->btnMostrarSolucion()->isEnabled());
    QCOMPARE(v.w->sgSoluciones()->rowCount(), 4);
    QCOMPARE(v.w->frente_cargado.num, 3);
    QCOMPARE(v.w->soluciones_dibujadas, 1);
    QCOMPARE(v.w->MapaHEX()->MapBitmap(), dibujado);
    // A folder in the file's place.
    QDir(dir_.path()).mkpath("carpeta.sol");
    Cargar(v, Ruta(dir_, "carpeta.sol"));
    QCOMPARE(v.mensajes.textos.size(), mensajes + 2);
    QCOMPARE(v.w->sgSoluciones()->rowCount(), 4);
  }

  // Solutions of another map load with a warning; their steps off this map are not drawn.
  void solucionesDeOtroMapa() {
    VentanaPrueba v;
    MapaYSoluciones(v);
    const t_tablero t = MapaPequeno();
    t_frente_pareto f;
    t_solucion fuera;
    fuera.camino = {t[0][0], CeldaEditada(20, 3, TIPO_NORMAL, 0), CeldaEditada(-1, 2, TIPO_NORMAL, 0),
                    CeldaEditada(4, 40, TIPO_NORMAL, 0), t[2][3]};
    t_solucion distinta;
    distinta.camino = {t[0][0], CeldaEditada(1, 0, TIPO_BOSQUE, 3), t[2][3]};
    for (const auto& [s, todo_fuera] : std::vector<std::pair<t_solucion, bool>>{{fuera, true}, {distinta, false}}) {
      f.soluciones = {s};
      f.num = 1;
      const QString ruta = Ruta(dir_, "otro.sol");
      EscribirSoluciones(ruta.toStdString(), f, 0.5f);
      VentanaPrueba v2;
      MapaYSoluciones(v2);
      const QImage liso = v2.w->MapaHEX()->MapBitmap();
      Cargar(v2, ruta);
      QCOMPARE(
          v2.mensajes.Ultimo(),
          std::string("Las soluciones pertenecen a otro mapa: sus pasos no coinciden con las celdas de este mapa"));
      QCOMPARE(v2.w->sgSoluciones()->rowCount(), 2);
      v2.Pulsar("btnMostrarSolucion");
      QCOMPARE(v2.w->soluciones_dibujadas, 1);
      if (todo_fuera)
        QCOMPARE(v2.w->MapaHEX()->MapBitmap(), liso);
      else
        QVERIFY(v2.w->MapaHEX()->MapBitmap() != liso);
    }
    // The map's own solutions bring no warning.
    const std::size_t mensajes = v.mensajes.textos.size();
    Cargar(v, Ruta(dir_, "pequeno.sol"));
    QCOMPARE(v.mensajes.textos.size(), mensajes);
  }

  // A file without solutions leaves only the header: nothing to detail, nothing to draw.
  void ficheroSinSoluciones() {
    VentanaPrueba v;
    MapaYSoluciones(v);
    const QString vacio = Ruta(dir_, "vacio.sol");
    EscribirSoluciones(vacio.toStdString(), t_frente_pareto{}, 0.5f);
    Cargar(v, vacio);
    QCOMPARE(v.w->sgSoluciones()->rowCount(), 1);
    QCOMPARE(v.w->SolucionSeleccionada(), std::nullopt);
    QCOMPARE(v.w->lbDetalleSoluciones()->count(), 0);
    const QImage antes = v.w->MapaHEX()->MapBitmap();
    v.Pulsar("btnMostrarSolucion");
    QCOMPARE(v.w->MapaHEX()->MapBitmap(), antes);
    QCOMPARE(v.w->soluciones_dibujadas, 0);
  }

  // Clearing the map empties the list and the detail but keeps the buttons.
  void mapaLimpiado() {
    VentanaPrueba v;
    Cargar(v, MapaYSoluciones(v));
    v.Pulsar("btnMostrarSolucion");
    v.w->PrepararMapa();
    QCOMPARE(v.w->sgSoluciones()->rowCount(), 1);
    QCOMPARE(v.w->lbDetalleSoluciones()->count(), 0);
    QVERIFY(v.w->soluciones_cargadas);
    QVERIFY(v.w->btnMostrarSolucion()->isEnabled());
    QVERIFY(v.w->btnLimpiarSoluciones()->isEnabled());
    QCOMPARE(v.w->SolucionSeleccionada(), std::nullopt);
  }

  // What a run leaves to the next press outlives the form it ran from: MOACS after a KOLV run with
  // rule "RD" names its report with that rule, as in one program; each form is a new one.
  void loQueDejaUnaEjecucionPasaAlFormularioSiguiente() {
    VentanaPrueba v;
    CargarMapaGenerado(v, Ruta(dir_, "legado.mpc"), 8, 5);
    const auto pulsar = [&](bool kolv) {
      CuandoFormulario([kolv](TfmrParametrosKOLV* f) {
        f->edNumIteraciones->setText("4");
        f->edNumHormigas->setText("3");
        if (kolv) f->rbtnRD->setChecked(true);
        QTest::mouseClick(kolv ? f->btnEjecutarKOLV : f->btnEjecutarMOACS, Qt::LeftButton);
        QTest::mouseClick(f->btnCerrar, Qt::LeftButton);
      });
      v.Pulsar("btnEjecutar");
    };
    pulsar(true);
    pulsar(false);
    QVERIFY(QFileInfo::exists(Ruta(dir_, "[legado] MejoresF_MOACS_RD_aLBD_4it3h_rs.txt")));
    QVERIFY(!QFileInfo::exists(Ruta(dir_, "[legado] MejoresF_MOACS__aLBD_4it3h_rs.txt")));
  }

  // A run from "Ejecutar Algoritmos" lists the solutions of the file it wrote.
  void ejecutarAlgoritmos() {
    VentanaPrueba v;
    const QString mapa = Ruta(dir_, "corrida.mpc");
    CargarMapaGenerado(v, mapa, 10, 4);
    v.w->chkModoInfo()->setChecked(false);
    v.Pulsar("btnMostrarSolucion");  // disabled: nothing happens
    QCOMPARE(v.w->soluciones_dibujadas, 0);

    bool visto = false;
    int32_t num = 0;
    QString fichero;
    CuandoFormulario([&](TfmrParametrosKOLV* f) {
      visto = true;
      QVERIFY(f->HayEnemigos);
      QCOMPARE(f->edFicheroMapa->text(), mapa);
      QCOMPARE(f->parentWidget(), v.w.get());
      QVERIFY(f->isModal());
      f->edNumIteraciones->setText("15");
      f->edNumHormigas->setText("6");
      QTest::mouseClick(f->btnEjecutarKOLV, Qt::LeftButton);
      num = f->NumSoluciones;
      fichero = f->FicheroSoluciones;
      QTest::mouseClick(f->btnCerrar, Qt::LeftButton);
    });
    v.Pulsar("btnEjecutar");
    QVERIFY(visto);
    QVERIFY(num > 0);
    QCOMPARE(fichero, Ruta(dir_, "corrida.sol"));
    QCOMPARE(v.mensajes.Ultimo(), std::to_string(num) + " Soluciones Encontradas y Guardadas");
    // The form is released.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(v.w->findChildren<TfmrParametrosKOLV*>().isEmpty());

    const t_soluciones_leidas leidas = LeerSoluciones(fichero.toStdString());
    QCOMPARE(v.w->sgSoluciones()->rowCount(), num + 1);
    QCOMPARE(v.w->frente_cargado.num, num);
    for (int k = 0; k < num; ++k) {
      QCOMPARE(Texto(v.w->sgSoluciones(), k + 1, 0), QString::number(k));
      QCOMPARE(Texto(v.w->sgSoluciones(), k + 1, 1),
               QString::fromStdString(FormatoGeneral(leidas.frente.soluciones[k].Fr, 7)));
      QCOMPARE(Texto(v.w->sgSoluciones(), k + 1, 2),
               QString::fromStdString(FormatoGeneral(leidas.frente.soluciones[k].Fs, 7)));
    }
    QCOMPARE(v.w->txtInfoLAMBDASol()->text(), QString(" 50% rapidez  -  50% seguridad"));
    QVERIFY(v.w->soluciones_cargadas);
    QVERIFY(v.w->btnMostrarSolucion()->isEnabled());
    QCOMPARE(Detalle(*v.w).front(), QString("SOLUCIÓN 0"));
    QCOMPARE(v.w->Documento().num_enemigos_mapa, 1);

    // Drawn paths are cleared before the next run's list; a form closed without a run (no
    // solutions) leaves the list and the drawing as they are.
    v.Pulsar("btnMostrarSolucion");
    QCOMPARE(v.w->soluciones_dibujadas, 1);
    const QImage dibujado = v.w->MapaHEX()->MapBitmap();
    const QStringList detalle = Detalle(*v.w);
    CuandoFormulario([](TfmrParametrosKOLV* f) { QTest::mouseClick(f->btnCerrar, Qt::LeftButton); });
    v.Pulsar("btnEjecutar");
    QCOMPARE(v.w->sgSoluciones()->rowCount(), num + 1);
    QCOMPARE(Detalle(*v.w), detalle);
    QCOMPARE(v.w->soluciones_dibujadas, 1);
    QCOMPARE(v.w->MapaHEX()->MapBitmap(), dibujado);

    CuandoFormulario([](TfmrParametrosKOLV* f) {
      f->edNumIteraciones->setText("15");
      f->edNumHormigas->setText("6");
      QTest::mouseClick(f->btnEjecutarKOLV, Qt::LeftButton);
      QTest::mouseClick(f->btnCerrar, Qt::LeftButton);
    });
    v.Pulsar("btnEjecutar");
    QCOMPARE(v.w->soluciones_dibujadas, 0);
    QVERIFY(v.w->MapaHEX()->MapBitmap() != dibujado);
  }

  // Runs read the saved map: with changes on screen the user chooses first. "Sí" saves to the map's
  // own file, with no dialog to answer.
  void ejecutarConCambiosSinGuardar() {
    const QString otra = Ruta(dir_, "otra.mpc");
    for (const t_respuesta r : {t_respuesta::Cancelar, t_respuesta::No, t_respuesta::Si}) {
      VentanaPrueba v;
      MapaYSoluciones(v);
      const QString mapa = v.w->Documento().fichero_mapa;
      v.w->chkModoInfo()->setChecked(false);
      v.w->rbtnCeldaAgua()->click();
      v.Clic(5, 5);
      v.preguntas.respuestas = {r};
      v.dialogos.respuestas = {otra};
      v.dialogos.pedidos.clear();
      QString usado;
      const QPointer<QTimer> espera = CuandoFormulario([&](TfmrParametrosKOLV* f) {
        usado = f->edFicheroMapa->text();
        QTest::mouseClick(f->btnCerrar, Qt::LeftButton);
      });
      v.Pulsar("btnEjecutar");
      QCOMPARE(v.preguntas.preguntas,
               std::vector<std::string>{
                   "Las ejecuciones leen el mapa guardado y el de pantalla tiene cambios. ¿Guardarlo antes?"});
      QCOMPARE(usado, r == t_respuesta::Cancelar ? QString() : mapa);
      QCOMPARE(v.w->HayCambiosSinGuardar(), r != t_respuesta::Si);
      QVERIFY(v.dialogos.pedidos.empty());
      QVERIFY(!QFileInfo::exists(otra));
      QCOMPARE(LeerTablero(mapa.toStdString())[5][5].tipo,
               r == t_respuesta::Si ? uint8_t(TIPO_AGUA) : MapaPequeno()[5][5].tipo);
      delete espera.data();
    }
  }

  // A map never saved has no file to run: it is saved first or not run at all.
  void ejecutarMapaNuncaGuardado() {
    for (const t_respuesta r : {t_respuesta::No, t_respuesta::Si}) {
      VentanaPrueba v;
      v.w->rbtnCIAOrigen()->click();
      v.Clic(1, 1);
      v.w->rbtnCIADestino()->click();
      v.Clic(6, 6);
      v.preguntas.respuestas = {r};
      v.dialogos.respuestas = {Ruta(dir_, "nuevo.mpc")};
      QString usado;
      bool visto = false;
      std::string aviso;
      const QPointer<QTimer> espera = CuandoFormulario([&](TfmrParametrosKOLV* f) {
        visto = true;
        usado = f->edFicheroMapa->text();
        // Nor can the form itself start a run without a map file.
        f->edFicheroMapa->clear();
        QTest::mouseClick(f->btnEjecutarKOLV, Qt::LeftButton);
        aviso = v.mensajes.Ultimo();
        QTest::mouseClick(f->btnCerrar, Qt::LeftButton);
      });
      v.Pulsar("btnEjecutar");
      QCOMPARE(v.preguntas.preguntas.size(), std::size_t(1));
      QVERIFY(v.preguntas.preguntas[0].find("no se ha guardado nunca") != std::string::npos);
      delete espera.data();
      QCOMPARE(visto, r == t_respuesta::Si);
      if (r == t_respuesta::Si) {
        QCOMPARE(usado, Ruta(dir_, "nuevo.mpc"));
        QCOMPARE(aviso, std::string("Debe indicar el fichero de mapa que se va a ejecutar"));
      } else {
        // "No" is not "Cancelar": the user is told why no run can start.
        QVERIFY(v.mensajes.Ultimo().find("No se puede ejecutar sin guardar") != std::string::npos);
      }
    }
  }

  // Clearing paths or marks leaves no pixel that the plain map would not have, past the grid too.
  void limpiarNoDejaTrazos() {
    VentanaPrueba v;
    MapaYSoluciones(v);
    const t_tablero t = MapaPequeno();
    const QImage liso = v.w->MapaHEX()->MapBitmap();
    t_frente_pareto f;
    // Along the top row and down the last column: the outlines cross the grid's border.
    f.soluciones = {Solucion(1, 1, t, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {9, 1}, {9, 5}, {9, 9}, {3, 2}})};
    f.num = 1;
    const QString ruta = Ruta(dir_, "borde.sol");
    EscribirSoluciones(ruta.toStdString(), f, 0.5f);
    Cargar(v, ruta);
    v.Pulsar("btnMostrarSolucion");
    QVERIFY(v.w->MapaHEX()->MapBitmap() != liso);
    v.Pulsar("btnLimpiarSoluciones");
    QCOMPARE(v.w->MapaHEX()->MapBitmap(), liso);
    v.Pulsar("btnMostrarSolucion");
    v.Pulsar("btnLimpiarMarcasMapa");
    QCOMPARE(v.w->MapaHEX()->MapBitmap(), liso);
  }

  // A run that finds nothing leaves the list as it was.
  void ejecucionSinSolucion() {
    VentanaPrueba v;
    Cargar(v, MapaYSoluciones(v));
    // The destination walled in by obstacles.
    t_tablero t = MapaPequeno();
    for (const auto& [columna, fila] : std::vector<std::pair<int, int>>{{9, 8}, {8, 8}, {8, 9}})
      t[fila][columna] = CeldaEditada(columna, fila, TIPO_OBSTACULO, 0);
    t[2][3].marca = MARCA_NINGUNA;
    t[9][9].marca = MARCA_DESTINO;
    const QString mapa = Ruta(dir_, "cerrado.mpc");
    ::EscribirMapa(mapa.toStdString(), t);
    v.w->Documento().fichero_mapa = mapa;
    int32_t num = -1;
    CuandoFormulario([&](TfmrParametrosKOLV* f) {
      f->edNumIteraciones->setText("5");
      f->edNumHormigas->setText("3");
      QTest::mouseClick(f->btnEjecutarKOLV, Qt::LeftButton);
      num = f->NumSoluciones;
      QTest::mouseClick(f->btnCerrar, Qt::LeftButton);
    });
    v.Pulsar("btnEjecutar");
    QCOMPARE(num, 0);
    QCOMPARE(v.mensajes.Ultimo(), std::string("No se ha encontrado solución"));
    QCOMPARE(v.w->sgSoluciones()->rowCount(), 4);
    QCOMPARE(Texto(v.w->sgSoluciones(), 1, 1), QString("1234.568"));
    QCOMPARE(v.w->frente_cargado.num, 3);
  }

  // The list's context menu opens the front window; a click on a point selects its row.
  void ventanaDelFrente() {
    VentanaPrueba v;
    Cargar(v, MapaYSoluciones(v));
    QTableWidget* g = v.w->sgSoluciones();
    QCOMPARE(g->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(g->actions().size(), 1);
    QCOMPARE(g->actions().front()->text(), QString("Ver frente de Pareto"));

    // A right-click shows the menu with the entry.
    QString entrada;
    QTimer::singleShot(50, [&] {
      if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        if (!m->actions().isEmpty()) entrada = m->actions().front()->text();
        m->close();
      }
    });
    const QPoint p = g->visualItemRect(g->item(2, 1)).center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, p, g->viewport()->mapToGlobal(p));
    QApplication::sendEvent(g->viewport(), &e);
    QCOMPARE(entrada, QString("Ver frente de Pareto"));

    v.w->accVerFrente()->trigger();
    TfrmFrentePareto* f = v.w->FrentePareto();
    QVERIFY(f);
    QVERIFY(f->isVisible());
    QCOMPARE(f->objectName(), QString("frmFrentePareto"));
    QVERIFY(QTest::qWaitForWindowExposed(f));
    const t_datos_frente d = f->Datos();
    QCOMPARE(int(d.grafico.series.size()), 1);
    QCOMPARE(int(d.grafico.series[0].puntos.size()), 3);
    QVERIFY(!d.grafico.hay_referencia);
    QCOMPARE(d.elegida, std::optional<int32_t>(0));

    // Each point selects the row of its solution and shows its detail.
    for (int32_t k : {2, 1, 0, 2}) {
      const auto centro = f->grfFrente->CentroDe(k);
      QVERIFY(centro);
      QTest::mouseClick(f->grfFrente, Qt::LeftButton, {}, centro->toPoint());
      QCOMPARE(v.w->SolucionSeleccionada(), std::optional<int32_t>(k));
      QCOMPARE(Detalle(*v.w).front(), QString("SOLUCIÓN %1").arg(k));
      QCOMPARE(f->Datos().elegida, std::optional<int32_t>(k));
    }
    // Away from every point nothing changes.
    QTest::mouseClick(f->grfFrente, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(v.w->SolucionSeleccionada(), std::optional<int32_t>(2));

    // The exact front of the map file, on request.
    QVERIFY(!f->FrenteExactoActual());
    QTest::mouseClick(f->btnCalcularExacto, Qt::LeftButton);
    const auto* exacto = f->FrenteExactoActual();
    QVERIFY(exacto);
    QVERIFY(!exacto->empty());
    QVERIFY(f->Datos().grafico.hay_referencia);
    QVERIFY2(f->lblExacto->text().startsWith("Frente exacto de pequeno.mpc: "), qPrintable(f->lblExacto->text()));
    // Points still pick their rows with the reference drawn.
    QTest::mouseClick(f->grfFrente, Qt::LeftButton, {}, f->grfFrente->CentroDe(1)->toPoint());
    QCOMPARE(v.w->SolucionSeleccionada(), std::optional<int32_t>(1));

    // Bad limits are refused with a message.
    f->edSaludExacto->setText("mil");
    QTest::mouseClick(f->btnCalcularExacto, Qt::LeftButton);
    QCOMPARE(v.mensajes.Ultimo(), std::string("Los límites de salud y de recursos deben ser números enteros"));

    // A cleared map leaves nothing to pick; the same window comes back from the menu.
    v.w->PrepararMapa();
    QVERIFY(f->Datos().soluciones.empty());
    v.w->accVerFrente()->trigger();
    QCOMPARE(v.w->FrentePareto(), f);
    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!v.w->FrentePareto());
  }

  void frenteSinFicheroDeMapa() {
    VentanaPrueba v;
    v.w->accVerFrente()->trigger();
    QTest::mouseClick(v.w->FrentePareto()->btnCalcularExacto, Qt::LeftButton);
    QCOMPARE(v.mensajes.Ultimo(),
             std::string("El mapa no está en ningún fichero: guárdelo o cárguelo antes de calcular su frente exacto"));
    QVERIFY(!v.w->FrentePareto()->FrenteExactoActual());
  }
};

KOLV_PRUEBA_QT(PruebaSoluciones)
#include "test_ventana_soluciones.moc"
