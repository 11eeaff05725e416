// Recovery copies of unsaved work: written while changes stay unsaved, removed on saving or
// closing, and offered at the next start when a program did not end.
#include <QFile>
#include <QRegularExpression>

#include "tests/comun/PruebaQt.h"
#include "drawing/ColoresMapa.h"
#include "tests/gui/PruebaEnCarpeta.h"
#include "tests/gui/VentanaPrueba.h"

class PruebaRecuperacion : public PruebaEnCarpeta {
  Q_OBJECT

  static QString Origen(const QString& copia) {
    QFile f(copia + ".origen");
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString("(ninguno)");
  }

 private slots:
  void copia_mientras_hay_cambios() {
    VentanaPrueba v;
    TfrmMapaKOLV& w = *v.w;
    QVERIFY(!w.RelojRecuperacion().isActive());
    v.Clic(1, 1);
    QVERIFY(w.RelojRecuperacion().isActive());
    QCOMPARE(w.RelojRecuperacion().interval(), 60 * 1000);
    w.GuardarCopiaRecuperacion();
    const QString sin_nombre = QDir(v.recuperacion.path()).filePath("sin nombre.mpc");
    QCOMPARE(w.Recuperacion().Copia(), sin_nombre);
    QVERIFY(MismoTablero(LeerTablero(sin_nombre.toStdString()), w.Documento().mapa));
    QCOMPARE(Origen(sin_nombre), QString());
    QVERIFY(w.RelojRecuperacion().isActive());  // again in a minute

    // Saved: the copy goes; the next change brings one named after the file.
    v.dialogos.respuestas = {Ruta(dir_, "m.mpc")};
    v.Pulsar("btnGuardarMapa");
    QVERIFY(!QFile::exists(sin_nombre));
    QVERIFY(!w.RelojRecuperacion().isActive());
    v.Clic(2, 2);
    w.GuardarCopiaRecuperacion();
    const QString copia = QDir(v.recuperacion.path()).filePath("m.mpc");
    QVERIFY(MismoTablero(LeerTablero(copia.toStdString()), w.Documento().mapa));
    QCOMPARE(Origen(copia), Ruta(dir_, "m.mpc"));
    // Undone back to the saved map: nothing to recover.
    w.Historial().undo();
    QVERIFY(!w.HayCambiosSinGuardar());
    QVERIFY(!QFile::exists(copia));

    // Closed without saving: removed too.
    v.Clic(3, 3);
    w.GuardarCopiaRecuperacion();
    QVERIFY(QFile::exists(copia));
    v.preguntas.respuestas = {t_respuesta::No};
    QVERIFY(w.close());
    QVERIFY(!QFile::exists(copia));
    QVERIFY(!QFile::exists(copia + ".origen"));
  }

  void oferta_al_empezar() {
    QTemporaryDir carpeta;
    const QString mapa = Ruta(dir_, "r.mpc");
    t_tablero editado;
    for (const t_respuesta r : {t_respuesta::Cancelar, t_respuesta::No, t_respuesta::Si}) {
      {
        // A program that ends without closing its window leaves its copy behind.
        VentanaPrueba v(carpeta.path());
        ::EscribirMapa(mapa.toStdString(), TableroVacio(30, 30));
        v.w->CargarMapaEnEditor(mapa);
        v.w->chkModoInfo()->setChecked(false);
        v.w->rbtnCeldaBosque()->click();
        v.Clic(4, 5);
        editado = v.w->Documento().mapa;
        v.w->GuardarCopiaRecuperacion();
        // Not offered while its program runs.
        VentanaPrueba otra(carpeta.path());
        otra.w->OfrecerRecuperacion();
        QVERIFY(otra.preguntas.preguntas.empty());
      }
      VentanaPrueba v(carpeta.path());
      TfrmMapaKOLV& w = *v.w;
      v.preguntas.respuestas = {r};
      w.OfrecerRecuperacion();
      QCOMPARE(v.preguntas.preguntas.size(), std::size_t(1));
      const QString pregunta = QString::fromStdString(v.preguntas.preguntas[0]);
      QVERIFY2(QRegularExpression("^Se encontró una copia de recuperación de «.*r\\.mpc» del \\d\\d/\\d\\d/\\d{4} "
                                  "\\d\\d:\\d\\d\\. ¿Recuperarla\\?$")
                   .match(pregunta)
                   .hasMatch(),
               qPrintable(pregunta));
      const bool queda = QFile::exists(QDir(carpeta.path()).filePath("r.mpc"));
      QCOMPARE(queda, r == t_respuesta::Cancelar);
      if (r != t_respuesta::Si) {
        QVERIFY(MismoTablero(w.Documento().mapa, TableroVacio(30, 30)));
        if (r == t_respuesta::Cancelar) QFile::remove(QDir(carpeta.path()).filePath("r.mpc.origen"));
        continue;
      }
      // Loaded as unsaved changes of its file.
      QVERIFY(MismoTablero(w.Documento().mapa, editado));
      QCOMPARE(w.Documento().fichero_mapa, mapa);
      QCOMPARE(w.windowTitle(), QString("ORQUIDEAL (VIZI-qTV) - [%1]").arg(mapa));
      QVERIFY(w.HayCambiosSinGuardar());
      QCOMPARE(v.Estilo(4, 5).BrushColor, ColorTerreno(TIPO_BOSQUE, 0));
      w.Historial().undo();
      QVERIFY(MismoTablero(w.Documento().mapa, TableroVacio(30, 30)));
    }
  }
};

KOLV_PRUEBA_QT(PruebaRecuperacion)
#include "test_ventana_recuperacion.moc"
