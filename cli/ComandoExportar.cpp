// kolv exportar: solutions files as text that other tools read (CSV, JSON, or plain points).
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/Comandos.h"
#include "model/Fichero.h"
#include "model/Formato.h"
#include "ants/Soluciones.h"

namespace {

// Turns solutions files into CSV, JSON or plain points, on standard output or in a file. The
// parser fills a record shared with the stored action, which checks the output name, builds the
// whole text in memory and then writes it. An input that makes the reader throw therefore leaves
// no partial output.
struct OpcionesExportar {
  std::vector<std::string> ficheros;
  std::string formato = "csv";
  std::string salida;
};

std::string Texto(const OpcionesExportar& o) {
  std::string t;
  nlohmann::ordered_json json = nlohmann::ordered_json::array();
  if (o.formato == "csv") t = "fichero,solucion,fr,fs,celdas,camino\n";
  for (std::size_t f = 0; f < o.ficheros.size(); ++f) {
    const std::string& nombre = o.ficheros[f];
    const t_soluciones_leidas leidas = LeerSolucionesAvisando(nombre);
    const t_frente_pareto& frente = leidas.frente;
    // A blank line goes between files, not before the first, so the points of each file stay a
    // separate block.
    if (o.formato == "puntos" && f > 0) t += "\n";
    nlohmann::ordered_json soluciones = nlohmann::ordered_json::array();
    for (int32_t k = 0; k < frente.num; ++k) {
      const t_solucion& s = frente.soluciones[std::size_t(k)];
      if (o.formato == "puntos") {
        t += FormatoExacto(s.Fr) + " " + FormatoExacto(s.Fs) + "\n";
      } else if (o.formato == "csv") {
        std::string camino;
        // Cells are written row first and joined by spaces: x 3, y 7 becomes "7:3". With no comma
        // inside, the path needs no quoting.
        for (const t_celda& c : s.camino)
          camino += (camino.empty() ? "" : " ") + std::to_string(c.y) + ":" + std::to_string(c.x);
        t += CampoCsv(nombre) + "," + std::to_string(k) + "," + FormatoExacto(s.Fr) + "," + FormatoExacto(s.Fs) + "," +
             std::to_string(s.camino.size()) + "," + camino + "\n";
      } else {
        nlohmann::ordered_json camino = nlohmann::ordered_json::array();
        for (const t_celda& c : s.camino) camino.push_back({c.y, c.x});
        soluciones.push_back(
            {{"solucion", k}, {"fr", s.Fr}, {"fs", s.Fs}, {"celdas", s.camino.size()}, {"camino", camino}});
      }
    }
    // A file without solutions still gets an entry with an empty list, whereas in CSV it leaves no
    // row.
    if (o.formato == "json") json.push_back({{"fichero", nombre}, {"soluciones", soluciones}});
  }
  if (o.formato == "json") t = json.dump() + "\n";
  return t;
}

int Exportar(const OpcionesExportar& o) {
  // "-" stands for standard output, so it is not compared with the input names.
  if (o.salida != "-") ComprobarSalidaDistinta(o.salida, o.ficheros);
  // A file that is missing, a folder or a device: the reader's verdict, as in every command.
  const std::string t = Texto(o);
  if (o.salida.empty() || o.salida == "-") {
    std::fwrite(t.data(), 1, t.size(), stdout);
    std::fflush(stdout);
  } else {
    EscribirFicheroSeguro(o.salida, t);
  }
  return SALIDA_OK;
}

}  // namespace

void RegistrarExportar(t_orden& app, Accion& accion) {
  // Shared ownership keeps the record alive from this registration until the action runs.
  auto o = std::make_shared<OpcionesExportar>();
  t_orden sub = app.Orden("exportar", "Escribe ficheros de soluciones como texto: CSV, JSON o puntos (fr fs)");
  sub.Opcion("ficheros", o->ficheros, "Ficheros de soluciones (.sol)").Obligatoria();
  sub.Opcion("--formato", o->formato,
             "csv (fichero,solucion,fr,fs,celdas,camino), json o puntos (una línea fr fs por solución)")
      .UnaDe({"csv", "json", "puntos"});
  sub.Opcion("-o,--salida", o->salida, "Fichero de salida (por defecto, la salida estándar)");
  sub.AlElegir([o, &accion] { accion = [o] { return Exportar(*o); }; });
}
