// The figure of a race from its log: one point per candidate and stage, drawn where its mean is, and
// a log that is not one refused with its line.
#include <gtest/gtest.h>

#include <QImage>

#include "model/Fichero.h"
#include "plots/GraficoCarrera.h"
#include "plots/Lienzo.h"
#include "tests/comun/Auxiliar.h"

namespace {

TEST(GraficoCarrera, UnPuntoPorCandidatoYEtapaEnSuMedia) {
  DirectorioTemporal dir;
  // c2 is eliminated in stage 1; c3 never has a finite value; c1 and c4 race in stage 2.
  EscribirFicheroSeguro(dir / "carrera.csv",
                        "etapa,instancia,mapa,semilla,candidato,valor,eliminado\n"
                        "1,1,m,1,c1,0.5,0\n1,1,m,1,c2,0.1,0\n1,1,m,1,c3,nan,0\n"
                        "1,2,m,2,c1,0.7,0\n1,2,m,2,c2,0.3,1\n1,2,m,2,c3,nan,0\n"
                        "2,1,m,1,c1,0.5,0\n2,1,m,1,c4,0.9,0\n");
  EscribirFicheroSeguro(dir / "elites.ini", "; élites\n\n[c4]\nalgoritmo = KOLV\n");
  const t_grafico_campana g = GraficoCarrera(dir.Ruta(), "hv_ratio");
  ASSERT_EQ(g.puntos.size(), 4u);  // (1,c1) (1,c2) (2,c1) (2,c4)
  const QImage png(QString::fromStdString(g.base + ".png"));
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.size(), TamanoPng(g.marco.tamano));
  EXPECT_TRUE(ExisteFichero(g.base + ".svg"));
  EXPECT_TRUE(ExisteFichero(g.base + ".pdf"));
  // Means 0.6, 0.2, 0.5 and 0.9, in the order of the points (stage, then candidate).
  const double medias[] = {0.6, 0.2, 0.5, 0.9};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(g.puntos[i].y(), g.marco.A(1, medias[i]).y(), 1e-9) << i;
  EXPECT_LT(g.puntos[0].x(), g.marco.A(1.5, 0).x());
  EXPECT_GT(g.puntos[3].x(), g.marco.A(1.5, 0).x());
  // A print figure: nothing is drawn above the plot area (no title on the page).
  const QImage rgb = png.convertToFormat(QImage::Format_RGB32);
  const int alto_banda = int(g.marco.area.top() * rgb.height() / g.marco.tamano.height()) - 2;
  ASSERT_GT(alto_banda, 0);
  for (int y = 0; y < alto_banda; ++y)
    for (int x = 0; x < rgb.width(); ++x) ASSERT_EQ(rgb.pixel(x, y), qRgb(255, 255, 255)) << x << ", " << y;
}

TEST(GraficoCarrera, UnRegistroQueNoLoEsSeRechazaConSuLinea) {
  DirectorioTemporal dir;
  EscribirFicheroSeguro(dir / "carrera.csv",
                        "etapa,instancia,mapa,semilla,candidato,valor,eliminado\n1,1,m,1,c1,x,0\n");
  try {
    GraficoCarrera(dir.Ruta(), "hv");
    FAIL() << "no se rechaza";
  } catch (const ErrorES& e) {
    EXPECT_NE(std::string(e.what()).find("carrera.csv:2: "), std::string::npos) << e.what();
  }
}

}  // namespace
