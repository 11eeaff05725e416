/*
 * Rewrites an INI file so that a section holding comma lists becomes one section per combination
 * of their values. A first pass over the entries finds the lists and groups them by section. A
 * second works out, for each such section, the new names and the value each list takes in every
 * combination. Headers and entries are then copied in file order, repeated once per combination
 * where a grid applies, and a file without lists is returned as it came.
 */
#include "run/Rejilla.h"

#include <map>

#include "analysis/CarpetaCampana.h"
#include "model/Fichero.h"
#include "run/Campana.h"
#include "run/ConstantesCampana.h"

namespace {

using carpeta_campana::FormaSeccion;
using carpeta_campana::MismaSeccion;

// Sections in which a comma does not make a grid; their entries are passed over.
bool Propia(const std::string& seccion) {
  return MismaSeccion(seccion, kSeccionCampana) || MismaSeccion(seccion, kSeccionAnalisis) ||
         MismaSeccion(seccion, kSeccionAjuste);
}

std::string ParteNombre(const std::string& clave, const std::string& valor) {
  const std::string v = clave == "config" ? NombreSinExtension(valor) : valor;
  std::string r;
  // Whatever is not a letter, digit, '-' or '_' is replaced, so RHO with the value 1e+0.5 gives
  // "_RHO-1e_0p5".
  for (const char c : v)
    r += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : c == '.' ? 'p' : '_';
  return "_" + NombreCorto(clave) + "-" + r;
}

struct t_rejilla {
  std::vector<std::string> nombres;                         // per combination
  std::map<std::size_t, std::vector<std::string>> valores;  // entry index -> value per combination
};

}  // namespace

std::vector<std::string> ElementosLista(const std::string& valor) {
  std::vector<std::string> r;
  std::size_t i = 0;
  for (;;) {
    const auto j = valor.find(',', i);
    // A comma at the end still opens an item: "10," gives "10" and an empty one, which
    // ExpandirRejillas rejects.
    r.push_back(Recortar(valor.substr(i, j == std::string::npos ? std::string::npos : j - i)));
    if (j == std::string::npos) return r;
    i = j + 1;
  }
}

FicheroIni ExpandirRejillas(const FicheroIni& ini, const std::string& fichero) {
  const auto& entradas = ini.Entradas();
  std::map<std::string, t_rejilla> rejillas;  // by section in lower case
  std::map<std::string, std::vector<std::size_t>> listas;
  for (std::size_t i = 0; i < entradas.size(); ++i) {
    const auto& e = entradas[i];
    if (Propia(e.seccion) || ValorSinComentario(e.valor).find(',') == std::string::npos) continue;
    for (const std::string& x : ElementosLista(ValorSinComentario(e.valor)))
      if (x.empty())
        throw ErrorCampana(fichero + ":" + std::to_string(e.linea) + ": la lista de " + e.clave +
                           " tiene un valor vacío");
    // Indices are pushed in file order, and that order decides both the name parts and which list
    // varies slowest.
    listas[FormaSeccion(e.seccion)].push_back(i);
  }
  for (const auto& [seccion, indices] : listas) {
    // The map key is a normalised form, so the spelling for names and messages comes from the
    // first matching header.
    std::string original;
    for (const auto& cab : ini.Cabeceras())
      if (FormaSeccion(cab.seccion) == seccion) {
        original = cab.seccion;
        break;
      }
    std::size_t total = 1;
    for (const std::size_t i : indices) {
      total *= ElementosLista(ValorSinComentario(entradas[i].valor)).size();
      // Checked after every factor, so the product is stopped soon after passing the limit and
      // cannot grow until it overflows.
      if (total > kMaximoRejilla)
        throw ErrorCampana(fichero + ":" + std::to_string(entradas[i].linea) + ": la rejilla de [" + original +
                           "] pasa de " + std::to_string(kMaximoRejilla) + " configuraciones");
    }
    t_rejilla r;
    r.nombres.assign(total, original);
    std::size_t paso = total;  // the first list varies slowest
    for (const std::size_t i : indices) {
      const std::vector<std::string> items = ElementosLista(ValorSinComentario(entradas[i].valor));
      // paso is how many consecutive combinations share one item of this list. With lists of 2 and
      // 3 items, total is 6: the first has paso 3 and picks items 0,0,0,1,1,1, the second has paso
      // 1 and picks 0,1,2,0,1,2.
      paso /= items.size();
      auto& v = r.valores[i];
      for (std::size_t k = 0; k < total; ++k) {
        const std::string& x = items[(k / paso) % items.size()];
        v.push_back(x);
        r.nombres[k] += ParteNombre(entradas[i].clave, x);
      }
    }
    rejillas[seccion] = std::move(r);
  }
  if (rejillas.empty()) return ini;

  std::vector<FicheroIni::t_cabecera> cabeceras;
  for (const auto& cab : ini.Cabeceras()) {
    const auto r = rejillas.find(FormaSeccion(cab.seccion));
    if (r == rejillas.end()) {
      cabeceras.push_back(cab);
      continue;
    }
    // The copies keep the line of the original header.
    for (const std::string& n : r->second.nombres) cabeceras.push_back({n, cab.linea});
  }
  std::vector<FicheroIni::t_entrada> nuevas;
  for (std::size_t i = 0; i < entradas.size(); ++i) {
    const auto& e = entradas[i];
    const auto r = rejillas.find(FormaSeccion(e.seccion));
    if (r == rejillas.end()) {
      nuevas.push_back(e);
      continue;
    }
    // Found only for entries that are lists; a plain entry of the section goes unchanged into
    // every combination.
    const auto v = r->second.valores.find(i);
    // Copies of one entry come out together, so the new sections are interleaved here, but within
    // each the entries keep their order.
    for (std::size_t k = 0; k < r->second.nombres.size(); ++k)
      nuevas.push_back({r->second.nombres[k], e.clave, v == r->second.valores.end() ? e.valor : v->second[k], e.linea});
  }
  return FicheroIni::DesdePartes(cabeceras, nuevas);
}
