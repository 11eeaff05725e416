// The reference outputs of KOLV4: each case is one press of the button in a freshly started
// program, in a folder holding only the map; every file it leaves must match byte for byte.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <sstream>

#include "Auxiliar.h"
#include "Configuracion.h"
#include "Driver4.h"
#include "EstadoPrueba.h"
#include "Fichero.h"
#include "LocaleNumerico.h"

namespace {

const std::string kReferencia = std::string(KOLV_TEST_DATA) + "/golden";
const char* const kPropios[] = {"parametros.txt", "mensajes.txt", "resultado.txt"};

std::vector<std::string> Entradas(const std::string& dir) {
  std::vector<std::string> v;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* e = ::readdir(d)) {
      const std::string n = e->d_name;
      if (n != "." && n != "..") v.push_back(n);
    }
    ::closedir(d);
  }
  std::sort(v.begin(), v.end());
  return v;
}

std::vector<std::string> Lineas(const std::string& texto) {
  std::vector<std::string> v;
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

// The parameters as the command line turns "KOLV4 --regla RD ..." into a press of the button.
t_parametros_ejecucion Parametros(const std::string& texto, const std::string& mapa) {
  std::istringstream in(texto);
  std::vector<std::string> w;
  for (std::string x; in >> x;) w.push_back(x);
  EXPECT_EQ(w.at(0), "KOLV4");
  t_parametros_ejecucion p;
  p.fichero_mapa = mapa;
  p.fichero_soluciones = CambiarExtension(mapa, ".sol");
  p.radio_zvo = Configuracion().capacidad_adquisicion_unidad;
  p.lambda = LambdaDeBarra(50);
  for (std::size_t i = 1; i < w.size(); ++i) {
    const std::string& o = w[i];
    if (o == "--estadisticas") {
      p.estadisticas = true;
      continue;
    }
    const std::string v = w.at(++i);
    if (o == "--regla") p.regla = v;
    else if (o == "--orden") p.orden_lambda = v;
    else if (o == "--barra") p.lambda = LambdaDeBarra(std::stoi(v));
    else if (o == "--iteraciones") p.num_iteraciones = std::stoi(v);
    else if (o == "--hormigas") p.num_hormigas = std::stoi(v);
    else if (o == "--semilla") p.semilla = std::stoi(v);
    else if (o == "--busqueda-local") {
      p.busqueda_local = true;
      p.iteraciones_bl = std::stoi(v);
    } else ADD_FAILURE() << "opción sin traducir: " << o;
  }
  return p;
}

TEST(Referencia4, CadaCasoDejaLosMismosFicheros) {
  LocaleNumerico locale;
  locale.Poner("C");
  EstablecerConfiguracion(ConfiguracionPorDefecto());
  int casos = 0;
  for (const std::string& mapa : Entradas(kReferencia)) {
    const std::string dir_mapa = kReferencia + "/" + mapa;
    for (const std::string& caso : Entradas(dir_mapa)) {
      if (caso.rfind("KOLV4-", 0) != 0) continue;
      SCOPED_TRACE(mapa + "/" + caso);
      ++casos;
      const std::string dir_caso = dir_mapa + "/" + caso;
      DirectorioTemporal dir;
      const std::string fichero_mapa = mapa + ".mpc";
      EscribirBytes(dir / fichero_mapa, LeerBytes(dir_mapa + "/" + fichero_mapa));
      t_estado_KOLV4 st;  // a freshly started program
      MensajesRegistrados mensajes;
      st.mensajes = &mensajes;
      int32_t n;
      {
        DirectorioDeTrabajo dentro(dir.Ruta());
        n = EjecutarKOLV4(st, Parametros(LeerBytes(dir_caso + "/parametros.txt"), fichero_mapa));
      }

      EXPECT_EQ(std::to_string(n), Lineas(LeerBytes(dir_caso + "/resultado.txt")).at(0));
      EXPECT_EQ(mensajes.textos, Lineas(LeerBytes(dir_caso + "/mensajes.txt")));
      std::vector<std::string> esperados;
      for (const std::string& f : Entradas(dir_caso))
        if (std::find(std::begin(kPropios), std::end(kPropios), f) == std::end(kPropios)) esperados.push_back(f);
      std::vector<std::string> dejados = Entradas(dir.Ruta());
      dejados.erase(std::remove(dejados.begin(), dejados.end(), fichero_mapa), dejados.end());
      ASSERT_EQ(dejados, esperados);
      for (const std::string& f : esperados) EXPECT_TRUE(LeerBytes(dir / f) == LeerBytes(dir_caso + "/" + f)) << f;
    }
  }
  EXPECT_EQ(casos, 6);
}

}  // namespace
