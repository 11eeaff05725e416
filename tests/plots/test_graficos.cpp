// The plots of the fixture campaign, structurally: both files of every plot, the image of the laid
// out size, data inside the data area, the legend beside it and wide enough for every name, and SVG
// that parses.
#include <gtest/gtest.h>

#include <filesystem>

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "tests/comun/Auxiliar.h"
#include "tests/comun/MensajesPrueba.h"
#include "analysis/AnalisisCampana.h"
#include "plots/GraficosCampana.h"
#include "model/Fichero.h"
#include "plots/Lienzo.h"
#include "plots/PaginaAnalisis.h"
#include "plots/Paleta.h"

namespace fs = std::filesystem;

namespace {

class Graficos : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(std::string(KOLV_TEST_DATA) + "/campana", dir_.Ruta(), fs::copy_options::recursive);
    a_ = AnalizarCampana(dir_ / "campana.ini", dir_ / "salida", mensajes_);
  }
  DirectorioTemporal dir_;
  MensajesRegistrados mensajes_;
  t_analisis_campana a_;
};

// The legend's width fits its longest entry beside the sample.
void LeyendaCabe(const t_grafico_campana& g, const std::vector<std::string>& nombres) {
  const QFontMetricsF fm(FuentePlots());
  for (const std::string& n : nombres)
    EXPECT_GE(g.marco.leyenda.width(), fm.horizontalAdvance(QString::fromStdString(n)) + 30) << n;
}

TEST_F(Graficos, CadaGraficoEnPngYSvgSinLeyendaSobreLosDatos) {
  const std::vector<t_grafico_campana> gs = DibujarGraficosCampana(a_, mensajes_);
  // Six boxplots, the surfaces (all and each configuration's), the attainment differences of the three
  // pairs, the convergence and its four time-to-target curves in iterations and four in estimated
  // CPU seconds of each of the two maps, and the critical-difference diagram of each indicator.
  ASSERT_EQ(gs.size(), 50u);
  for (const t_grafico_campana& g : gs) {
    const QImage png(QString::fromStdString(g.base + ".png"));
    ASSERT_FALSE(png.isNull()) << g.base;
    EXPECT_EQ(png.size(), TamanoPng(g.marco.tamano)) << g.base;
    EXPECT_NEAR(png.dotsPerMeterX() * 0.0254, 300, 0.5) << g.base;
    for (const char* e : EXTENSIONES_GRAFICO) EXPECT_TRUE(QFile::exists(QString::fromStdString(g.base + e))) << e;
    QFile pdf(QString::fromStdString(g.base + ".pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-")) << g.base;
    EXPECT_TRUE(g.marco.leyenda.isEmpty() || QRectF(QPointF(0, 0), QSizeF(g.marco.tamano)).contains(g.marco.leyenda))
        << g.base;
    EXPECT_FALSE(g.marco.leyenda.intersects(g.marco.area)) << g.base;
    // A target no run reached has no curve.
    if (g.base.find("objetivo_") == std::string::npos) { EXPECT_FALSE(g.puntos.empty()) << g.base; }
    // The seconds are estimated, and the axis says so.
    if (g.base.find("/tiempo_objetivo_") != std::string::npos) {
      EXPECT_NE(LeerFicheroTexto(g.base + ".svg").find("Segundos de CPU (estimados)"), std::string::npos) << g.base;
    }
    for (const QPointF& p : g.puntos) {
      EXPECT_TRUE(g.marco.area.adjusted(-0.01, -0.01, 0.01, 0.01).contains(p)) << g.base;
      EXPECT_FALSE(g.marco.leyenda.contains(p)) << g.base;
    }
    if (!g.marco.leyenda.isEmpty() && g.base.find("superficies_m10x10_") == std::string::npos &&
        g.base.find("superficies_m20x20_") == std::string::npos)
      LeyendaCabe(g, {"KOLV (RT)", "KOLV (RD)", "MOACS"});

    QFile f(QString::fromStdString(g.base + ".svg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << g.base;
    QXmlStreamReader xml(&f);
    bool raiz = false;
    while (!xml.atEnd())
      if (xml.readNext() == QXmlStreamReader::StartElement && !raiz) {
        raiz = true;
        EXPECT_EQ(xml.name().toString(), "svg");
      }
    EXPECT_FALSE(xml.hasError()) << g.base << ": " << xml.errorString().toStdString();
    EXPECT_TRUE(raiz);
  }
}

TEST_F(Graficos, ElSvgPintaLoMismoQueElPng) {
  for (const t_grafico_campana& g :
       {GraficoSuperficies(a_, "m20x20"), GraficoConvergencia(a_, "m10x10"), GraficoCajas(a_, "m10x10", "hv")}) {
    const QImage png = QImage(QString::fromStdString(g.base + ".png")).convertToFormat(QImage::Format_ARGB32);
    QSvgRenderer svg(QString::fromStdString(g.base + ".svg"));
    ASSERT_TRUE(svg.isValid()) << g.base;
    EXPECT_EQ(svg.viewBox().size(), g.marco.tamano) << g.base;
    QImage dibujada(png.size(), QImage::Format_ARGB32);
    dibujada.fill(Qt::white);
    {
      QPainter p(&dibujada);
      svg.render(&p);
    }
    // Text and antialiasing differ a little between the two renderers; the shapes must not.
    int distintos = 0;
    for (int y = 0; y < png.height(); ++y)
      for (int x = 0; x < png.width(); ++x) {
        const QColor a = png.pixelColor(x, y), b = dibujada.pixelColor(x, y);
        distintos +=
            std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 150;
      }
    EXPECT_LT(distintos, png.width() * png.height() / 50) << g.base;
  }
}

TEST_F(Graficos, UnNombreLargoEnsanchaLaLeyendaYNoElArea) {
  const t_grafico_campana corto = GraficoSuperficies(a_, "m20x20");
  const std::string largo = "Hormigas con regla de transición, búsqueda local y refinado final (30 semillas)";
  a_.opciones.nombres.insert(a_.opciones.nombres.begin(), {"MOACS", largo});
  const t_grafico_campana g = GraficoSuperficies(a_, "m20x20");
  LeyendaCabe(g, {largo});
  EXPECT_EQ(g.marco.area, corto.marco.area);
  EXPECT_GT(g.marco.tamano.width(), corto.marco.tamano.width());
  EXPECT_EQ(QImage(QString::fromStdString(g.base + ".png")).size(), TamanoPng(g.marco.tamano));
}

TEST_F(Graficos, UnColorPorConfiguracionEnCajas) {
  // The median line of each box is drawn in its configuration's colour.
  const t_grafico_campana g = GraficoCajas(a_, "m20x20", "hv_ratio");
  const QImage png(QString::fromStdString(g.base + ".png"));
  const auto& confs = a_.resultados.configuraciones;
  for (std::size_t j = 0; j < confs.size(); ++j) {
    const t_resumen& r = a_.Resumen("m20x20", confs[j], "hv_ratio");
    const QPointF c = g.marco.A(double(j + 1), r.mediana) * ESCALA_PNG;
    bool visto = false;
    // Beside the points spread over the box, somewhere along the line.
    for (int dx = 20; dx <= 140; dx += 20)
      for (int dy = -2; dy <= 2; ++dy)
        visto |= png.pixelColor(int(c.x()) + dx, int(c.y()) + dy).rgb() == ColorConfiguracion(j).rgb();
    EXPECT_TRUE(visto) << confs[j];
  }
}

TEST_F(Graficos, UnaPaginaConTodoDentroYEnlacesQueExisten) {
  // Drawing the plots writes the page.
  const std::vector<t_grafico_campana> gs = DibujarGraficosCampana(a_, mensajes_);
  const std::string pagina = LeerFicheroTexto(a_.carpeta + "/index.html");
  std::size_t svgs = 0;
  for (std::size_t i = pagina.find("<svg"); i != std::string::npos; i = pagina.find("<svg", i + 1)) ++svgs;
  EXPECT_EQ(svgs, gs.size());
  EXPECT_EQ(pagina.find("<?xml"), std::string::npos);
  EXPECT_EQ(pagina.find("<script"), std::string::npos);
  EXPECT_EQ(pagina.find("http"), pagina.find("http://www.w3.org"));  // only the SVG namespaces
  for (const char* parte :
       {"<html lang=\"es\">", "<caption>Mediana (RIC) de HV", "<h2>m10x10</h2>", "<h2>m20x20</h2>",
        "bigotes hasta el mínimo y el máximo", "href=\"objetivos_segundos/m10x10.csv\"", "Segundos de CPU (estimados)"})
    EXPECT_NE(pagina.find(parte), std::string::npos) << parte;
  // Every link leads to a file beside the page.
  for (std::size_t i = pagina.find("href=\""); i != std::string::npos; i = pagina.find("href=\"", i + 1)) {
    const std::size_t fin = pagina.find('"', i + 6);
    const std::string destino = pagina.substr(i + 6, fin - i - 6);
    EXPECT_TRUE(fs::exists(a_.carpeta + "/" + destino)) << destino;
  }
}

TEST(MarcoGrafico, CualquierRangoDaPocasMarcas) {
  // Values one ulp apart, far from zero, huge, or around a single value: the frame is laid out and
  // painted, with a bounded number of tick lines, and its ranges contain the data.
  const struct {
    double a, b;
  } casos[] = {{0.9999999999999999, 1.0}, {1e17, 1e17 + 16}, {-1e300, 1e300}, {5, 5}, {0, 0}, {0, 1e-300}};
  for (const auto& c : casos) {
    const t_marco m = DisponerMarco({}, c.a, c.b, c.a, c.b);
    EXPECT_LE(m.y0, c.a) << c.a << " " << c.b;
    EXPECT_GE(m.y1, c.b) << c.a << " " << c.b;
    QImage img(m.tamano, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    PintarMarco(p, m, "t", "x", "y", {});
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
