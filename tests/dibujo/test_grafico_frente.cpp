// The front plot: the laid-out shapes, the picture and the SVG drawn from them.
#include <QtTest>

#include <QXmlStreamReader>
#include <clocale>
#include <cmath>

#include "model/Fichero.h"
#include "drawing/GraficoFrente.h"

class TestGraficoFrente : public QObject {
  Q_OBJECT

  static t_grafico_frente Ejemplo() {
    t_grafico_frente g;
    g.series.push_back({"a.sol", {{10, 50}, {20, 30}}});
    g.series.push_back({"b.sol", {{15, 45}}});
    g.hay_referencia = true;
    g.referencia = {"Referencia: r.sol", {{30, 10}, {8, 60}, {18, 25}, {19, 40}}};  // (19, 40) is dominated
    return g;
  }

  static std::vector<t_forma_grafico> DeTipo(const std::vector<t_forma_grafico>& f, t_forma_grafico::t_tipo t) {
    std::vector<t_forma_grafico> r;
    for (const t_forma_grafico& x : f)
      if (x.tipo == t) r.push_back(x);
    return r;
  }

 private slots:
  void formas() {
    const std::vector<t_forma_grafico> f = FormasGraficoFrente(Ejemplo());
    // Reference: one step line from the top edge to the right edge through its three non-dominated points.
    const auto lineas = DeTipo(f, t_forma_grafico::Polilinea);
    QCOMPARE(lineas.size(), std::size_t(1));
    QCOMPARE(lineas[0].puntos.size(), std::size_t(2 + 3 + 2));
    for (std::size_t k = 1; k < lineas[0].puntos.size(); ++k) {
      QVERIFY(lineas[0].puntos[k].first >= lineas[0].puntos[k - 1].first);    // rightwards
      QVERIFY(lineas[0].puntos[k].second >= lineas[0].puntos[k - 1].second);  // and downwards only
    }
    // Markers: three points of the fronts, three of the reference and two in the legend.
    const auto marcas = DeTipo(f, t_forma_grafico::Marcador);
    QCOMPARE(marcas.size(), std::size_t(3 + 3 + 2));
    // One colour and one shape per front; larger Fr further right, larger Fs higher up.
    QCOMPARE(marcas[3].color, marcas[4].color);
    QVERIFY(marcas[3].color != marcas[6].color);
    QVERIFY(marcas[3].marcador != marcas[6].marcador);
    QVERIFY(marcas[4].puntos[0].first > marcas[3].puntos[0].first);
    QVERIFY(marcas[4].puntos[0].second > marcas[3].puntos[0].second);
    QStringList textos;
    for (const auto& t : DeTipo(f, t_forma_grafico::Texto)) textos << QString::fromStdString(t.texto);
    for (const char* t : {"Fr (recursos)", "Fs (salud)", "Frente de Pareto", "a.sol", "b.sol", "Referencia: r.sol"})
      QVERIFY2(textos.contains(t), t);
  }

  void vacioNoFalla() {
    t_grafico_frente g;
    g.series.push_back({"vacío.sol", {}});
    g.series.push_back({"uno.sol", {{5, 5}, {NAN, 1}}});
    const auto f = FormasGraficoFrente(g);
    QCOMPARE(DeTipo(f, t_forma_grafico::Marcador).size(), std::size_t(1 + 2));
    QVERIFY(!SvgGraficoFrente(g).empty());
  }

  void cualquierRangoDaUnasPocasMarcas() {
    // Fr and Fs ranges of every width: one ulp apart (the step then falls below the ulp of the
    // values), huge, overflowing, negative and tiny; each gets a bounded, non-empty set of ticks.
    const double casi_uno = std::nextafter(1.0, 0.0);
    const std::vector<std::vector<t_punto_grafico>> casos = {
        {{1.0, 5}, {casi_uno, 5}},
        {{1e300, casi_uno}, {-1e300, 1.0}},
        {{1.7e308, -1.7e308}, {-1.7e308, 1.7e308}},
        {{-3e-300, 4e-300}, {-2e-300, 5e-300}},
        {{9007199254740993.0, 1}, {9007199254740992.0, 2}},
    };
    for (const auto& puntos : casos) {
      t_grafico_frente g;
      g.series.push_back({"a.sol", puntos});
      const auto textos = DeTipo(FormasGraficoFrente(g), t_forma_grafico::Texto);
      // Title, two axis names and a legend entry besides the tick numbers.
      QVERIFY2(textos.size() > 4 + 2, qPrintable(QString::number(puntos[0].fr)));
      QVERIFY2(textos.size() < 4 + 2 * 100, qPrintable(QString::number(puntos[0].fr)));
    }
  }

  void imagenConLosColoresDeCadaFrente() {
    const t_grafico_frente g = Ejemplo();
    const QImage img = ImagenGraficoFrente(g);
    QCOMPARE(img.size(), QSize(800, 600));
    QCOMPARE(img.pixelColor(2, 2), QColor(Qt::white));
    const auto marcas = DeTipo(FormasGraficoFrente(g), t_forma_grafico::Marcador);
    const t_forma_grafico& m = marcas[3];  // first point of a.sol
    const QColor c = img.pixelColor(int(std::lround(m.puntos[0].first)), int(std::lround(m.puntos[0].second)));
    QCOMPARE(c.rgb() & 0xFFFFFF, m.color);
  }

  void svgBienFormadoConPuntoDecimal() {
    // A decimal comma in the locale must not leak into the SVG's coordinates.
    const char* antes = std::setlocale(LC_NUMERIC, nullptr);
    const std::string guardado = antes ? antes : "C";
    std::setlocale(LC_NUMERIC, "es_ES.UTF-8");
    t_grafico_frente g = Ejemplo();
    g.titulo = "Frente <de> \"Pareto\" & más";
    const std::string svg = SvgGraficoFrente(g);
    std::setlocale(LC_NUMERIC, guardado.c_str());
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    int textos = 0, circulos = 0;
    bool titulo = false;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == u"x" || a.name() == u"cx" || a.name() == u"y1")
          QVERIFY2(!a.value().contains(u','), qPrintable(a.value().toString()));
      if (xml.name() == u"circle") ++circulos;
      if (xml.name() == u"text") {
        ++textos;
        titulo |= xml.readElementText() == QString::fromUtf8("Frente <de> \"Pareto\" & más");
      }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(titulo);
    QVERIFY(textos > 6);
    QCOMPARE(circulos, 2 + 3 + 1);  // a.sol's points, the reference's, a.sol's legend entry
  }

  void guardarPorExtension() {
    QTemporaryDir dir;
    const std::string png = (dir.path() + "/f.PNG").toStdString(), svg = (dir.path() + "/f.svg").toStdString();
    GuardarGraficoFrente(Ejemplo(), png);
    GuardarGraficoFrente(Ejemplo(), svg);
    QCOMPARE(QImage(QString::fromStdString(png)).size(), QSize(800, 600));
    QVERIFY(LeerFicheroTexto(svg).rfind("<?xml", 0) == 0);
    QVERIFY_THROWS_EXCEPTION(ErrorES, GuardarGraficoFrente(Ejemplo(), (dir.path() + "/f.jpg").toStdString()));
    QVERIFY(!QFile::exists(dir.path() + "/f.jpg"));
  }
};

QTEST_MAIN(TestGraficoFrente)
#include "test_grafico_frente.moc"
