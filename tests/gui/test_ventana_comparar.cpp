// "Comparar algoritmos": a campaign written and run on the saved map from the window, with
// progress and cancel, an analysis that leaves the window responsive, its indicators, boxplots
// and attainment surfaces shown, its page opened; the campaign file gives the same files again
// with kolv campana. KOLV_CAPTURAS names a folder for a picture of the window, taken with the map
// in a folder ~/mapas that the test makes and removes.
#include <QCheckBox>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "tests/comun/PruebaQt.h"
#include "tests/gui/PruebaEnCarpeta.h"
#include "tests/gui/VentanaPrueba.h"
#include "run/CampanaTexto.h"
#include "ui/main/VentanaComparar.h"
#include "ui/params/ParamsKOLV.h"

class PruebaComparar : public PruebaEnCarpeta {
  Q_OBJECT
  const QString capturas_ = CarpetaCapturas();

  QString Mapa(const char* nombre, const QDir& carpeta) {
    const QString destino = carpeta.filePath(nombre);
    QFile::remove(destino);
    if (!QFile::copy(QString(KOLV_TEST_DATA) + "/../../examples/" + nombre, destino)) return {};
    return destino;
  }

  static void Poner(QTableWidget* t, int fila, int columna, const QString& texto) {
    t->item(fila, columna)->setText(texto);
  }

  // Every file of a campaign folder that a rerun must write the same: the results, references,
  // solutions and analysis tables (not the manifest, the times or the journal), the analysis's
  // page and manifest but for what comes from the CPU times.
  static std::map<QString, QByteArray> Ficheros(const QString& carpeta) {
    std::map<QString, QByteArray> r;
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString ruta = it.next();
      const QString rel = QDir(carpeta).relativeFilePath(ruta);
      if (rel == "manifiesto.json" || rel == "tiempos.csv" || rel.startsWith(".") || rel.contains("/.") ||
          rel.endsWith("traza.csv") || rel.endsWith(".png") || rel.endsWith(".svg"))
        continue;
      // What comes from the runs' CPU times differs from one execution to the next.
      if (rel.startsWith("analisis/objetivos_segundos/") || rel.contains("/tiempo_objetivo_")) continue;
      QFile f(ruta);
      if (!f.open(QIODevice::ReadOnly)) continue;
      r[rel] = f.readAll();
      if (rel == "analisis/index.html") {
        static const QRegularExpression figura("<figure>((?!</figure>).)*<figcaption>tiempo_objetivo_.*?</figure>\n",
                                               QRegularExpression::DotMatchesEverythingOption);
        r[rel] = QString::fromUtf8(r[rel]).remove(figura).toUtf8();
      } else if (rel == "analisis/manifiesto.json") {
        QJsonObject m = QJsonDocument::fromJson(r[rel]).object();
        QJsonObject entrada = m["entrada"].toObject(), ficheros = m["ficheros"].toObject();
        entrada.remove("tiempos.csv");
        for (const QString& k : ficheros.keys())
          if (k == "index.html" || k.startsWith("objetivos_segundos/") || k.contains("/tiempo_objetivo_"))
            ficheros.remove(k);
        m["entrada"] = entrada;
        m["ficheros"] = ficheros;
        r[rel] = QJsonDocument(m).toJson();
      }
    }
    return r;
  }

 private slots:

  void comparar_en_el_mapa_guardado() {
    // The picture shows the paths a user would see: the map in a folder ~/mapas made for it.
    QDir sitio(dir_.path());
    if (!capturas_.isEmpty()) {
      sitio.setPath(QDir::homePath() + "/mapas");
      QVERIFY2(!sitio.exists(), qPrintable(sitio.path() + " ya existe: la captura la crea y la borra"));
      QVERIFY(sitio.mkpath("."));
    }
    const auto borrar = qScopeGuard([&] {
      if (!capturas_.isEmpty()) sitio.removeRecursively();
    });
    const QString mapa = Mapa("m20x20.mpc", sitio);
    QVERIFY(!mapa.isEmpty());
    VentanaPrueba v;
    v.CargarMapa(mapa);
    t_opciones_ejecucion formulario;
    {
      TfmrParametrosKOLV f(nullptr, &v.mensajes, &v.dialogos);
      formulario = f.OpcionesFormulario();
    }
    QUrl abierta;
    bool visto = false;
    QString fichero, salida;
    std::vector<int> filas_cajas;
    // The analysis waits here until the window has shown it is still answering.
    QSemaphore analisis;
    CuandoAbierta<TfrmCompararAlgoritmos>([&](TfrmCompararAlgoritmos* d) {
      struct Soltar {
        QSemaphore& s;
        ~Soltar() { s.release(); }
      } soltar{analisis};
      visto = true;
      fichero = d->FicheroCampana();
      salida = d->CarpetaSalida();
      // The form's values are the first configuration; KOLV and MOACS are chosen.
      QTableWidget* t = d->tblConfiguraciones;
      QCOMPARE(t->rowCount(), 1);
      QCOMPARE(t->item(0, 1)->text(), QString::number(formulario.iteraciones));
      QCOMPARE(t->item(0, 2)->text(), QString::number(formulario.hormigas));
      QVERIFY(d->chkAlgoritmos.at(t_algoritmo::KOLV)->isChecked());
      QVERIFY(d->chkAlgoritmos.at(t_algoritmo::MOACS)->isChecked());
      // Short runs, and a second configuration with the other choice rule.
      Poner(t, 0, 1, "15");
      Poner(t, 0, 2, "5");
      QTest::mouseClick(d->btnAnadirConfiguracion, Qt::LeftButton);
      QCOMPARE(t->rowCount(), 2);
      Poner(t, 1, 4, "RD");
      d->edSemillas->setText("1-3");
      d->spHilos->setValue(2);
      d->Abrir = [&](const QUrl& u) { abierta = u; };
      d->AlEmpezarAnalisis = [&] { analisis.acquire(); };
      QSignalSpy acabada(d, &TfrmCompararAlgoritmos::comparacionAcabada);
      QTest::mouseClick(d->btnEjecutarComparacion, Qt::LeftButton);
      QVERIFY(d->Ejecutando());
      // While the analysis runs the window answers: it says so, changes tabs, and neither
      // cancels nor closes.
      QTRY_VERIFY_WITH_TIMEOUT(d->lblEstado->text().startsWith("Analizando"), 120000);
      QVERIFY(d->Analizando());
      QVERIFY(!d->btnCancelarComparacion->isEnabled());
      QVERIFY(!d->btnEjecutarComparacion->isEnabled());
      QTest::mouseClick(d->tabResultados->tabBar(), Qt::LeftButton, {},
                        d->tabResultados->tabBar()->tabRect(2).center());
      QCOMPARE(d->tabResultados->currentIndex(), 2);
      d->tabResultados->setCurrentIndex(0);
      QVERIFY(!d->close());
      QVERIFY(d->isVisible() && d->Ejecutando() && !d->Terminada());
      QCOMPARE(acabada.count(), 0);
      analisis.release();
      QVERIFY(acabada.wait(120000));
      QVERIFY(!d->Ejecutando());
      QVERIFY(d->Terminada());
      QVERIFY(d->lblEstado->text().startsWith("Comparación terminada"));
      QCOMPARE(d->pbProgreso->maximum(), 12);
      QCOMPARE(d->pbProgreso->value(), 12);
      QCOMPARE(d->tblIndicadores->rowCount(), 4);
      QVERIFY(d->tblIndicadores->columnCount() >= 5);
      for (int i = 0; i < d->tblIndicadores->rowCount(); ++i)
        for (int j = 0; j < d->tblIndicadores->columnCount(); ++j) QVERIFY(d->tblIndicadores->item(i, j));
      const auto cajas = d->panelCajas->findChildren<QLabel*>();
      QVERIFY(cajas.size() >= 5);
      for (const QLabel* l : cajas) QVERIFY(!l->pixmap().isNull());
      QVERIFY(!d->lblSuperficies->pixmap().isNull());
      QVERIFY(d->btnAbrirInforme->isEnabled());
      QTest::mouseClick(d->btnAbrirInforme, Qt::LeftButton);
      if (!capturas_.isEmpty()) {
        QDir().mkpath(capturas_);
        d->grab().save(capturas_ + "/comparar-algoritmos.png", "PNG");
      }
      QTest::mouseClick(d->btnCerrarComparacion, Qt::LeftButton);
    });
    v.Pulsar("btnCompararAlgoritmos");
    QVERIFY(visto);
    QCOMPARE(fichero, sitio.filePath("m20x20.comparacion.ini"));
    QCOMPARE(salida, sitio.filePath("m20x20.comparacion"));
    QCOMPARE(abierta, QUrl::fromLocalFile(salida + "/analisis/index.html"));
    QVERIFY(QFileInfo::exists(salida + "/resultados.csv"));
    QVERIFY(QFileInfo::exists(salida + "/analisis/resumen.csv"));

    // The file runs again with kolv campana, elsewhere, and gives the same files.
    QDir(dir_.path()).mkpath("otra");
    QVERIFY(QFile::copy(fichero, dir_.filePath("otra/m20x20.comparacion.ini")));
    QVERIFY(QFile::copy(mapa, dir_.filePath("otra/m20x20.mpc")));
    QProcess kolv;
    kolv.start(QStringLiteral(KOLV_CLI),
               {"campana", dir_.filePath("otra/m20x20.comparacion.ini"), "--analizar", "--silencio"});
    QVERIFY(kolv.waitForFinished(120000));
    QVERIFY2(kolv.exitCode() == 0, kolv.readAllStandardError().constData());
    const auto ventana = Ficheros(salida), orden = Ficheros(dir_.filePath("otra/m20x20.comparacion"));
    QVERIFY(ventana.size() > 20);
    QCOMPARE(ventana.size(), orden.size());
    for (const auto& [nombre, bytes] : ventana) {
      QVERIFY2(orden.count(nombre), qPrintable(nombre));
      QVERIFY2(orden.at(nombre) == bytes, qPrintable(nombre));
    }
  }

  // A long comparison stops when cancelled; closing first cancels; what was done stays.
  void cancelar() {
    const QString mapa = Mapa("m45x45.mpc", dir_.path());
    QVERIFY(!mapa.isEmpty());
    VentanaPrueba v;
    v.CargarMapa(mapa);
    bool visto = false;
    CuandoAbierta<TfrmCompararAlgoritmos>([&](TfrmCompararAlgoritmos* d) {
      visto = true;
      d->tblConfiguraciones->item(0, 1)->setText("100000");
      d->edSemillas->setText("1-4");
      d->spHilos->setValue(1);
      QTest::mouseClick(d->btnEjecutarComparacion, Qt::LeftButton);
      QVERIFY(d->Ejecutando());
      QVERIFY(!d->btnEjecutarComparacion->isEnabled());
      QVERIFY(d->btnCancelarComparacion->isEnabled());
      // Closing asks the runs to stop, and waits for them.
      QVERIFY(!d->close());
      QVERIFY(d->isVisible());
      QTRY_VERIFY_WITH_TIMEOUT(!d->Ejecutando(), 60000);
      QVERIFY(!d->Terminada());
      QVERIFY(d->lblEstado->text().contains("cancelada"));
      QVERIFY(d->btnEjecutarComparacion->isEnabled());
      QVERIFY(!d->btnAbrirInforme->isEnabled());
      QTest::mouseClick(d->btnCerrarComparacion, Qt::LeftButton);
    });
    v.Pulsar("btnCompararAlgoritmos");
    QVERIFY(visto);
    QVERIFY(QFileInfo::exists(dir_.filePath("m45x45.comparacion.ini")));
  }

  // What the window writes reads back as the same runs, extreme options included.
  void texto_de_campana_se_lee_igual() {
    QVERIFY(!Mapa("m10x10.mpc", dir_.path()).isEmpty());
    t_campana_nueva n;
    n.mapa = "m10x10.mpc";
    n.semillas = "3,1,4000000";
    n.salida = "fuera";
    t_configuracion_campana a{"KOLV4-x_1", t_algoritmo::KOLV4, {}, {}, {}};
    a.opciones.barra = 0;
    a.opciones.regla = "RD";
    a.opciones.orden = "pLBD";
    a.opciones.salud = 0;
    a.opciones.recursos = 2147483647;
    a.opciones.iteraciones = 0;
    a.opciones.hormigas = 2;
    a.opciones.busqueda_local = 0;
    a.opciones.radio_zvo = 0;
    a.opciones.sin_refinar = true;
    a.opciones.estadisticas = true;
    a.opciones.traza = true;
    t_configuracion_campana b{"GreedyMO", t_algoritmo::GreedyMO, {}, {}, {}};
    b.opciones.barra = 100;
    n.configuraciones = {a, b};
    const std::string fichero = dir_.filePath("ida.ini").toStdString();
    const t_campana c = CampanaDeTexto(fichero, TextoCampana(n));
    QCOMPARE(c.mapas, std::vector<std::string>{dir_.filePath("m10x10.mpc").toStdString()});
    QCOMPARE(c.semillas, (std::vector<int32_t>{3, 1, 4000000}));
    QCOMPARE(c.configuraciones.size(), std::size_t(2));
    for (std::size_t k = 0; k < 2; ++k) {
      const t_configuracion_campana& leida = c.configuraciones[k];
      const t_configuracion_campana& escrita = n.configuraciones[k];
      QCOMPARE(leida.nombre, escrita.nombre);
      QCOMPARE(leida.algoritmo, escrita.algoritmo);
      const t_opciones_ejecucion &l = leida.opciones, &e = escrita.opciones;
      QCOMPARE(l.barra, e.barra);
      QCOMPARE(l.regla, e.regla);
      QCOMPARE(l.orden, e.orden);
      QCOMPARE(l.salud, e.salud);
      QCOMPARE(l.recursos, e.recursos);
      QCOMPARE(l.iteraciones, e.iteraciones);
      QCOMPARE(l.hormigas, e.hormigas);
      QCOMPARE(l.busqueda_local, e.busqueda_local);
      QCOMPARE(l.radio_zvo, e.radio_zvo);
      QCOMPARE(l.sin_refinar, e.sin_refinar);
      QCOMPARE(l.estadisticas, e.estadisticas);
      QCOMPARE(l.traza, e.traza);
    }
    for (const char* malo : {"con espacio.mpc", "a;b.mpc", "m*.mpc", "m?.mpc", "m[1].mpc", ""})
      QVERIFY2(!MotivoNombreEnCampana(malo).empty(), malo);
    QVERIFY(MotivoNombreEnCampana("m10x10.mpc").empty());
  }

  // Nothing chosen, seeds that are no list, a map never saved: told, and nothing runs.
  void errores() {
    const QString mapa = Mapa("m10x10.mpc", dir_.path());
    VentanaPrueba v;
    v.CargarMapa(mapa);
    bool visto = false;
    CuandoAbierta<TfrmCompararAlgoritmos>([&](TfrmCompararAlgoritmos* d) {
      visto = true;
      for (auto& [a, c] : d->chkAlgoritmos) c->setChecked(false);
      QTest::mouseClick(d->btnEjecutarComparacion, Qt::LeftButton);
      QCOMPARE(v.mensajes.Ultimo(), std::string("Elija al menos un algoritmo y una configuración que comparar"));
      d->chkAlgoritmos.at(t_algoritmo::GreedyMO)->setChecked(true);
      d->edSemillas->setText("uno");
      QTest::mouseClick(d->btnEjecutarComparacion, Qt::LeftButton);
      QVERIFY2(v.mensajes.Ultimo().find("semilla") != std::string::npos, v.mensajes.Ultimo().c_str());
      QVERIFY(!d->Ejecutando());
      QVERIFY(!QFileInfo::exists(d->FicheroCampana()));
      QTest::mouseClick(d->btnCerrarComparacion, Qt::LeftButton);
    });
    v.Pulsar("btnCompararAlgoritmos");
    QVERIFY(visto);
    // A map never saved has no file to compare on.
    VentanaPrueba nuevo;
    nuevo.w->rbtnCIAOrigen()->click();
    nuevo.Clic(1, 1);
    nuevo.w->rbtnCIADestino()->click();
    nuevo.Clic(5, 5);
    nuevo.preguntas.respuestas = {t_respuesta::No};
    nuevo.Pulsar("btnCompararAlgoritmos");
    QVERIFY(nuevo.mensajes.Ultimo().find("No se puede ejecutar sin guardar") != std::string::npos);
  }
};

KOLV_PRUEBA_QT(PruebaComparar)
#include "test_ventana_comparar.moc"
