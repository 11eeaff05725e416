/*
 * Turns a campaign held in memory into the text of a campaign file: one general section, then one
 * section per configuration. TextoCampana writes names as they come and does not call
 * MotivoNombreEnCampana, so the caller checks them first.
 */
#include "run/CampanaTexto.h"

#include <cmath>

namespace {

std::string SiNo(bool b) { return b ? "si" : "no"; }

// Rounds to the nearest whole number, halves away from zero: 2.5 gives "3". Plain std::to_string
// on a double would write six decimals.
std::string Entero(double v) { return std::to_string(std::llround(v)); }

}  // namespace

std::string MotivoNombreEnCampana(const std::string& texto) {
  if (texto.empty()) return "está vacío";
  if (texto.find_first_of(" \t;*?[") != std::string::npos)
    return "tiene espacios o alguno de los caracteres ; * ? [ que un fichero de campaña no admite";
  return {};
}

std::string TextoCampana(const t_campana_nueva& c) {
  std::string t = "; Campaña escrita por la ventana \"Comparar algoritmos\"; se repite con: kolv campana FICHERO\n";
  t += "[Campaña]\nmapas = " + c.mapa + "\nsemillas = " + c.semillas + "\nsalida = " + c.salida + "\n";
  if (!c.config.empty()) t += "config = " + c.config + "\n";
  for (const t_configuracion_campana& conf : c.configuraciones) {
    const t_opciones_ejecucion& o = conf.opciones;
    t += "\n[" + conf.nombre + "]\nalgoritmo = " + NombreAlgoritmo(conf.algoritmo) + "\n";
    t += "barra = " + std::to_string(o.barra) + "\n";
    t += "regla = " + o.regla + "\n";
    t += "orden = " + o.orden + "\n";
    t += "salud = " + Entero(o.salud) + "\n";
    t += "recursos = " + Entero(o.recursos) + "\n";
    t += "iteraciones = " + std::to_string(o.iteraciones) + "\n";
    t += "hormigas = " + std::to_string(o.hormigas) + "\n";
    // These two are optional: without a value the key is left out, so that the file does not turn
    // "not set" into a number.
    if (o.busqueda_local) t += "busqueda-local = " + std::to_string(*o.busqueda_local) + "\n";
    if (o.radio_zvo) t += "radio-zvo = " + std::to_string(*o.radio_zvo) + "\n";
    t += "sin-refinar = " + SiNo(o.sin_refinar) + "\n";
    t += "estadisticas = " + SiNo(o.estadisticas) + "\n";
    t += "traza = " + SiNo(o.traza) + "\n";
  }
  return t;
}
