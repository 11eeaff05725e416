/*
 * Turns the options of a run into the parameters its driver takes. MotivoOpciones checks the ones
 * with a fixed range or vocabulary, and ParametrosEjecucion copies without checking, so the check
 * belongs before it.
 */
#include "run/OpcionesEjecucion.h"

#include "model/Configuracion.h"
#include "model/Ini.h"

std::optional<int32_t> EnteroDelFormulario(const std::string& texto) {
  const auto ini = texto.find_first_not_of(" \t");
  // For " \t42 " the first non-blank is at 2 and the last at 3, which gives "42"; a text of blanks
  // alone becomes empty.
  const std::string t = ini == std::string::npos ? "" : texto.substr(ini, texto.find_last_not_of(" \t") - ini + 1);
  const bool hexadecimal = t.size() > 1 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X');
  return hexadecimal ? std::nullopt : ConvertirEntero(t);
}

// Reports the first fault found, not all of them.
std::string MotivoOpciones(const t_opciones_ejecucion& o) {
  if (o.barra < 0 || o.barra > 100) return "--barra debe estar entre 0 y 100";
  if (o.regla != "RT" && o.regla != "RD") return "--regla debe ser RT o RD";
  if (o.orden != "aLBD" && o.orden != "pLBD") return "--orden debe ser aLBD o pLBD";
  return {};
}

t_parametros_ejecucion ParametrosEjecucion(const t_opciones_ejecucion& o, const t_configuracion& k,
                                           const std::string& mapa, const std::string& soluciones, int32_t semilla) {
  t_parametros_ejecucion p;
  p.fichero_mapa = mapa;
  p.orden_lambda = o.orden;
  // Tests presence, not value: an explicit 0 is kept and does not fall back to the settings.
  p.radio_zvo = o.radio_zvo ? *o.radio_zvo : k.capacidad_adquisicion_unidad;
  p.lambda = LambdaDeBarra(o.barra);
  p.regla = o.regla;
  p.salud_unidad = o.salud;
  p.recursos_unidad = o.recursos;
  p.num_iteraciones = o.iteraciones;
  p.num_hormigas = o.hormigas;
  p.busqueda_local = o.busqueda_local.has_value();
  // The 10 is used only when busqueda_local is absent, that is, when the flag above is false.
  p.iteraciones_bl = o.busqueda_local.value_or(10);
  p.refinar = !o.sin_refinar;
  p.semilla = semilla;
  p.fichero_soluciones = soluciones;
  p.estadisticas = o.estadisticas;
  return p;
}
