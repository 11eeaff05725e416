/*
 * Turns the text of a tuning file into a t_ajuste and renders candidates back as campaign text.
 * AjusteDeTexto checks the section headers first, then sorts the [Ajuste] entries into race
 * settings, parameters to tune and fixed keys. It then builds two trial candidates through
 * CampanaAjuste, so that the campaign reader judges them, and takes the maps and seeds of that
 * campaign to lay out the shuffled instances. Faults leave as ErrorCampana carrying the file name
 * and a line.
 */
#include "run/Ajuste.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "analysis/CarpetaCampana.h"
#include "model/Fichero.h"
#include "model/Ini.h"
#include "run/Rejilla.h"

namespace {

using carpeta_campana::MismaSeccion;

// The whole text must be a finite number: "0.5" and "1e3" pass, while "0,5", "3x", "inf" and an
// empty text give nullopt. from_chars ignores the locale, so the decimal mark is a point
// everywhere.
std::optional<double> Numero(const std::string& t) {
  double v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The words of a domain, split at blanks and commas.
std::vector<std::string> Palabras(const std::string& t) {
  // The blank appended to the text flushes the last word, and runs of separators yield no empty
  // words: "real 0.1,  0.9" gives "real", "0.1" and "0.9".
  std::vector<std::string> r;
  std::string w;
  for (const char c : t + " ") {
    if (c == ' ' || c == '\t' || c == ',') {
      if (!w.empty()) r.push_back(w);
      w.clear();
    } else {
      w += c;
    }
  }
  return r;
}

}  // namespace

// The list is built on the first call and kept for the life of the program, so the returned
// reference stays valid.
const std::vector<std::string>& IndicadoresAjuste() {
  static const std::vector<std::string> r = [] {
    std::vector<std::string> n;
    for (const auto& i : carpeta_campana::Indicadores()) n.push_back(i.nombre);
    return n;
  }();
  return r;
}

std::string SeccionCandidato(const t_ajuste& a, const t_candidato& c) {
  std::string s = "[" + c.nombre + "]\n";
  for (const auto& [k, v] : a.fijas) s += k + " = " + v + "\n";
  // Values and parameters are matched by position, so a candidate must hold its values in the
  // order of carrera.parametros and may not have more of them.
  for (std::size_t p = 0; p < c.valores.size(); ++p) s += a.carrera.parametros[p].clave + " = " + c.valores[p] + "\n";
  return s;
}

t_campana CampanaAjuste(const t_ajuste& a, const std::vector<t_candidato>& candidatos) {
  std::string texto = a.texto;
  // Without this line end, a file whose last line is unterminated would run into what follows. The
  // candidates go after the file's own text, so its line numbers stay the same, which the error
  // handling in AjusteDeTexto relies on.
  if (!texto.empty() && texto.back() != '\n') texto += "\n";
  for (const t_candidato& c : candidatos) texto += "\n" + SeccionCandidato(a, c);
  return CampanaDeTexto(a.fichero, texto);
}

t_ajuste LeerAjuste(const std::string& fichero) { return AjusteDeTexto(fichero, LeerFicheroTexto(fichero)); }

t_ajuste AjusteDeTexto(const std::string& fichero, const std::string& texto) {
  t_ajuste a;
  a.fichero = fichero;
  a.texto = texto;
  const FicheroIni ini = FicheroIni::DesdeTexto(texto);
  // Throws and so never returns; the code after each call can take the checked condition as met,
  // for example when it dereferences an optional.
  auto error = [&](int32_t linea, const std::string& motivo) {
    throw ErrorCampana(fichero + ":" + std::to_string(linea) + ": " + motivo);
  };
  // Line of the [Ajuste] header, with 0 meaning not seen yet. Faults that belong to no single
  // entry, such as a missing key, are reported at this line.
  int32_t cabecera = 0;
  for (const auto& cab : ini.Cabeceras()) {
    if (MismaSeccion(cab.seccion, kSeccionAjuste)) {
      if (cabecera) error(cab.linea, "la sección [Ajuste] aparece dos veces");
      cabecera = cab.linea;
    } else if (!MismaSeccion(cab.seccion, kSeccionCampana) && !MismaSeccion(cab.seccion, kSeccionAnalisis)) {
      error(cab.linea, "un fichero de ajuste no lleva configuraciones: los candidatos salen de [Ajuste]");
    }
  }
  if (!cabecera) error(1, "falta la sección [Ajuste]");
  bool hay_presupuesto = false, hay_algoritmo = false;
  for (const auto& e : ini.Entradas()) {
    // The entries of the other sections are left to CampanaDeTexto, which receives them again as
    // part of a.texto.
    if (!MismaSeccion(e.seccion, kSeccionAjuste)) continue;
    const std::string v = ValorSinComentario(e.valor);
    const std::string& k = e.clave;
    auto entero = [&](int64_t minimo) {
      const auto n = ConvertirEntero(v);
      if (!n || *n < minimo)
        error(e.linea,
              k + ": se esperaba un número entero de al menos " + std::to_string(minimo) + " y no \"" + v + "\"");
      return int64_t(*n);
    };
    if (k == "presupuesto") {
      a.carrera.presupuesto = entero(1);
      hay_presupuesto = true;
    } else if (k == "semilla") {
      // Negative seeds are allowed and wrap to 32 bits before widening: -1 becomes 4294967295, not
      // a 64-bit value with all its bits set.
      a.carrera.semilla = uint64_t(uint32_t(entero(INT32_MIN)));
    } else if (k == "primer_bloque") {
      a.carrera.primer_bloque = int32_t(entero(1));
    } else if (k == "alfa") {
      const auto x = Numero(v);
      if (!x || *x <= 0 || *x >= 1)
        error(e.linea, "alfa: se esperaba un número entre 0 y 1 (con punto), no \"" + v + "\"");
      a.carrera.alfa = *x;
    } else if (k == "indicador") {
      const auto& ind = IndicadoresAjuste();
      if (std::find(ind.begin(), ind.end(), v) == ind.end()) {
        std::string lista;
        for (const std::string& n : ind) lista += (lista.empty() ? "" : ", ") + n;
        error(e.linea, "indicador desconocido \"" + v + "\" (" + lista + ")");
      }
      a.indicador = v;
      // The direction goes with the name: the race receives bare numbers and has to know whether a
      // larger one wins.
      a.carrera.mayor_es_mejor = carpeta_campana::MayorEsMejor(v);
    } else {
      // Any key not handled above belongs to the candidates. Its first word decides: "entero",
      // "real", "real-log" and "lista" open a domain, and anything else, an empty value included,
      // is a fixed value.
      const std::vector<std::string> w = Palabras(v);
      const std::string tipo = w.empty() ? "" : w[0];
      if (tipo == "entero" || tipo == "real" || tipo == "real-log") {
        if (w.size() != 3) error(e.linea, k + ": se esperaba \"" + tipo + " MÍNIMO MÁXIMO\"");
        const auto lo = Numero(w[1]), hi = Numero(w[2]);
        if (!lo || !hi) error(e.linea, k + ": los extremos han de ser números (con punto)");
        if (*lo > *hi) error(e.linea, k + ": el mínimo es mayor que el máximo");
        t_parametro p{k,
                      tipo == "entero" ? t_dominio::entero
                      : tipo == "real" ? t_dominio::real
                                       : t_dominio::real_log,
                      *lo,
                      *hi,
                      {}};
        // Numero reads doubles, so "entero 1.5 4" has to be refused here, while "entero 1e3 2e3"
        // passes as 1000 to 2000. The 32-bit limits also keep the later conversion to int64_t
        // exact.
        if (tipo == "entero" &&
            (*lo != std::floor(*lo) || *hi != std::floor(*hi) || *lo < INT32_MIN || *hi > INT32_MAX))
          error(e.linea, k + ": los extremos de un entero han de ser enteros");
        // A logarithm has no value at 0 or below.
        if (tipo == "real-log" && *lo <= 0)
          error(e.linea, k + ": en escala logarítmica el mínimo ha de ser mayor que 0");
        a.carrera.parametros.push_back(std::move(p));
      } else if (tipo == "lista") {
        if (w.size() < 2) error(e.linea, k + ": se esperaba \"lista VALOR VALOR...\"");
        a.carrera.parametros.push_back({k, t_dominio::lista, 0, 0, std::vector<std::string>(w.begin() + 1, w.end())});
      } else {
        if (v.find(',') != std::string::npos)
          error(e.linea, k + ": un valor fijo no puede ser una lista; para ajustarlo escriba \"lista " + v + "\"");
        // Noted for fixed values alone, so an algoritmo given as a domain still ends in the
        // missing key error below.
        if (k == "algoritmo") hay_algoritmo = true;
        a.fijas.emplace_back(k, v);
      }
    }
  }
  if (!hay_presupuesto) error(cabecera, "falta la clave presupuesto en [Ajuste] (ejecuciones que puede gastar)");
  if (!hay_algoritmo) error(cabecera, "falta la clave algoritmo en [Ajuste]");
  if (a.carrera.parametros.empty()) error(cabecera, "[Ajuste] no tiene ningún parámetro que ajustar");

  // Both ends of every domain must make a valid configuration: the campaign reader says why not.
  for (int32_t extremo = 0; extremo < 2; ++extremo) {
    // The first pass takes the minimum of each range and the first word of each list, the second
    // the maximum and the last word. With "entero 2 8" and "lista a b c" the trials are (2, a) and
    // (8, c).
    t_candidato c;
    c.nombre = "prueba";
    for (const t_parametro& p : a.carrera.parametros) {
      if (p.dominio == t_dominio::lista)
        c.valores.push_back(p.palabras[extremo ? p.palabras.size() - 1 : 0]);
      else if (p.dominio == t_dominio::entero)
        c.valores.push_back(std::to_string(int64_t(extremo ? p.maximo : p.minimo)));
      else
        c.valores.push_back(TextoReal(extremo ? p.maximo : p.minimo));
    }
    try {
      // The campaign of the second pass is the one that stays in a.campana and supplies the maps,
      // the seeds and the output folder.
      a.campana = CampanaAjuste(a, {c});
    } catch (const ErrorCampana& e) {
      // Takes the line number out of a message shaped "file:line: reason": once the prefix is
      // gone, "12: reason" splits into "12" and "reason".
      const std::string t = e.what();
      const std::string prefijo = fichero + ":";
      std::string motivo = t.rfind(prefijo, 0) == 0 ? t.substr(prefijo.size()) : t;
      const auto dos = motivo.find(": ");
      const auto linea = dos == std::string::npos ? std::string() : motivo.substr(0, dos);
      // A fault of the file itself keeps its line; one of the candidate's section is told at [Ajuste].
      const auto n = ConvertirEntero(linea);
      if (n && *n <= int32_t(std::count(texto.begin(), texto.end(), '\n')) + 1) throw;
      error(cabecera, "un candidato con los extremos de los dominios no es válido: " +
                          (dos == std::string::npos ? motivo : motivo.substr(dos + 2)));
    }
  }
  // Two maps with seeds 1, 2 and 3 give six instances, (0,1), (0,2), (0,3), (1,1), (1,2) and
  // (1,3), before the shuffle.
  for (std::size_t m = 0; m < a.campana.mapas.size(); ++m)
    for (const int32_t s : a.campana.semillas) a.instancias.emplace_back(m, s);
  const std::vector<std::size_t> orden = OrdenInstancias(a.instancias.size(), a.carrera.semilla);
  std::vector<std::pair<std::size_t, int32_t>> barajadas;
  for (const std::size_t i : orden) barajadas.push_back(a.instancias[i]);
  a.instancias = std::move(barajadas);
  // The race is given just the count and names instances by index, so a.instancias must keep its
  // order from here on.
  a.carrera.instancias = a.instancias.size();
  return a;
}
