/*
 * Turns the Pareto set of a KOLV4 run into its stored results: a solutions file and a report line.
 * The set is first reduced to the two-objective types, so the shared writing code can take it.
 * GuardarSoluciones4 keeps the order it finds, so ElegirSolucion4 has to run before it if the
 * chosen order is to reach the file.
 */
#include "colony4/Salida4.h"

#include <utility>

#include "ants/OrdenFrente.h"
#include "model/Formato.h"
#include "ants/Informe.h"
#include "ants/Soluciones.h"

void ElegirSolucion4(t_estado_KOLV4& st, const std::string& criterio) {
  OrdenarPorCriterio(st.frente4.soluciones, st.frente4.num, criterio);
}

// The four objectives are dropped and the paths copied, so the KOLV4 set stays whole for the
// report.
t_frente_pareto FrenteDosObjetivos(const t_frente_pareto4& frente) {
  t_frente_pareto f;
  f.num = frente.num;
  f.soluciones.reserve(frente.soluciones.size());
  for (const t_solucion4& s : frente.soluciones) {
    t_solucion d;
    d.Fr = s.Fr;
    d.Fs = s.Fs;
    d.suma_recursos = s.suma_recursos;
    d.suma_salud = s.suma_salud;
    d.camino = s.camino;
    f.soluciones.push_back(std::move(d));
  }
  return f;
}

void GuardarSoluciones4(t_estado_KOLV4& st, const std::string& fichero) {
  GuardarFrente(FrenteDosObjetivos(st.frente4), st.lambda, fichero, st.salida,
                st.varias_ejecuciones ? nullptr : st.mensajes);
}

t_valores_informe4 ValoresInforme4(const t_solucion4& s) {
  return {FormatoGeneral(s.Fr),           FormatoGeneral(s.Fs),
          FormatoGeneral(s.obj_recursos), FormatoGeneral(s.obj_distancia),
          FormatoGeneral(s.obj_salud),    FormatoGeneral(s.obj_visibilidad)};
}

t_valores_informe4 ValoresSinSolucion4() { return {"-", "-", "-", "-", "-", "-"}; }

void EscribirMejoresF4(t_estado_KOLV4& st, const std::string& fichero_mapa, const std::string& etiqueta,
                       const std::string& semilla, const t_valores_informe4& v) {
  const t_datos_informe d = DatosInforme(st, st.escenario);
  // Seed, Fr and Fs fall under the three header columns; "|4objs|" separates them from the four
  // objectives that follow.
  EscribirLineaInforme(NombreInforme(fichero_mapa, etiqueta, d), CabeceraInforme(d, false),
                       {semilla, v.Fr, v.Fs, "|4objs|", v.recursos, v.distancia, v.salud, v.visibilidad}, st.salida);
}
