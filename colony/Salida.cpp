/*
 * Writes a finished run's results: the Pareto set to its own file and one line of summary values
 * to a report. The values printed depend on the tag first and the statistics flag second, while
 * DatosInforme supplies what the report's name and header are built from.
 */
#include "colony/Salida.h"

#include "model/Formato.h"
#include "ants/Informe.h"
#include "ants/Soluciones.h"

void GuardarSoluciones(t_estado_KOLV& st, const std::string& fichero) {
  GuardarFrente(st.frente, st.lambda, fichero, st.salida, st.varias_ejecuciones ? nullptr : st.mensajes);
}

void EscribirMejoresF(t_estado_KOLV& st, const std::string& fichero_mapa, const std::string& etiqueta,
                      const std::string& semilla, uint8_t estadisticas) {
  const t_datos_informe d = DatosInforme(st, st.escenario);

  std::vector<std::string> campos{semilla};
  // The tag is tested before the flag, so this form wins even when estadisticas is 1.
  if (etiqueta == "_KOLVmono") {
    // The fixed "-1" fills the second place, where the plain form below prints elegida_Fs.
    campos.insert(campos.end(),
                  {FormatoGeneral(st.elegida_Fr), "-1", FormatoGeneral(st.min_r_Fr), FormatoGeneral(st.min_r_Fs)});
  } else if (estadisticas == 1) {
    // A run without solution prints the size of its empty set, 0.
    campos.insert(campos.end(), {FormatoGeneral(st.min_r_Fr), FormatoGeneral(st.min_r_Fs), FormatoGeneral(st.min_s_Fr),
                                 FormatoGeneral(st.min_s_Fs), FormatoGeneral(st.media_Fr), FormatoGeneral(st.media_Fs),
                                 std::to_string(st.frente.num)});
  } else {
    campos.insert(campos.end(), {FormatoGeneral(st.elegida_Fr), FormatoGeneral(st.elegida_Fs)});
  }
  EscribirLineaInforme(NombreInforme(fichero_mapa, etiqueta, d), CabeceraInforme(d, estadisticas == 1), campos,
                       st.salida);
}
