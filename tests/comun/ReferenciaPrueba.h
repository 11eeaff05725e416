// Reference outputs of unit KOLV: a case is one or more presses of run buttons in a freshly started
// program, in a folder that held only the map; every file left must match byte for byte.
#pragma once

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "run/Algoritmos.h"
#include "tests/comun/Auxiliar.h"
#include "model/Configuracion.h"
#include "model/Fichero.h"
#include "ants/Parametros.h"

inline const std::string kReferencia = std::string(KOLV_TEST_DATA) + "/golden";

inline std::vector<std::string> EntradasOrdenadas(const std::string& dir) {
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

inline std::vector<std::string> LineasDe(const std::string& texto) {
  std::vector<std::string> v;
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

// One press as the command line words it ("MOACS --regla RD --hormigas 8 ..."): the algorithm and
// the parameters that the form would hand to its driver.
struct t_pulsacion {
  t_algoritmo algoritmo = t_algoritmo::KOLV;
  t_parametros_ejecucion p;
};

inline t_pulsacion Pulsacion(const std::string& linea, const std::string& mapa_por_defecto) {
  std::istringstream in(linea);
  std::vector<std::string> w;
  for (std::string x; in >> x;) w.push_back(x);
  t_pulsacion r;
  const auto a = AlgoritmoDeNombre(w.at(0));
  EXPECT_TRUE(a.has_value()) << w.at(0);
  if (a) r.algoritmo = *a;
  t_parametros_ejecucion& p = r.p;
  p.fichero_mapa = mapa_por_defecto;
  p.radio_zvo = t_configuracion{}.capacidad_adquisicion_unidad;
  p.lambda = LambdaDeBarra(50);
  std::string soluciones;
  for (std::size_t i = 1; i < w.size(); ++i) {
    const std::string& o = w[i];
    if (o == "--estadisticas") {
      p.estadisticas = true;
      continue;
    }
    const std::string v = w.at(++i);
    if (o == "--regla")
      p.regla = v;
    else if (o == "--orden")
      p.orden_lambda = v;
    else if (o == "--barra")
      p.lambda = LambdaDeBarra(std::stoi(v));
    else if (o == "--iteraciones")
      p.num_iteraciones = std::stoi(v);
    else if (o == "--hormigas")
      p.num_hormigas = std::stoi(v);
    else if (o == "--semilla")
      p.semilla = std::stoi(v);
    else if (o == "--mapa")
      p.fichero_mapa = v;
    else if (o == "--soluciones")
      soluciones = v;
    else if (o == "--busqueda-local") {
      p.busqueda_local = true;
      p.iteraciones_bl = std::stoi(v);
    } else
      ADD_FAILURE() << "opción sin traducir: " << o;
  }
  p.fichero_soluciones = soluciones.empty() ? CambiarExtension(p.fichero_mapa, ".sol") : soluciones;
  return r;
}

// The files of dir_caso other than the case's own notes must be exactly the files of dir (the map
// left aside), byte for byte.
inline void CompararFicheros(const std::string& dir_caso, const DirectorioTemporal& dir, const std::string& mapa) {
  static const char* const propios[] = {"parametros.txt", "mensajes.txt", "resultado.txt"};
  std::vector<std::string> esperados;
  for (const std::string& f : EntradasOrdenadas(dir_caso))
    if (std::find(std::begin(propios), std::end(propios), f) == std::end(propios)) esperados.push_back(f);
  std::vector<std::string> dejados = EntradasOrdenadas(dir.Ruta());
  dejados.erase(std::remove(dejados.begin(), dejados.end(), mapa), dejados.end());
  ASSERT_EQ(dejados, esperados);
  for (const std::string& f : esperados) EXPECT_TRUE(LeerBytes(dir / f) == LeerBytes(dir_caso + "/" + f)) << f;
}
