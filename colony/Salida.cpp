#include "Salida.h"

#include "Formato.h"
#include "Informe.h"
#include "Soluciones.h"

void GuardarSoluciones(t_estado_KOLV& st, const std::string& fichero) {
  if (st.salida)
    st.salida->Fichero(fichero, BytesSoluciones(st.frente, st.lambda));
  else
    EscribirSoluciones(fichero, st.frente, st.lambda);
  if (!st.varias_ejecuciones) st.mensajes->Mostrar(std::to_string(st.frente.num) + " Soluciones Encontradas y Guardadas");
}

void EscribirMejoresF(t_estado_KOLV& st, const std::string& fichero_mapa, const std::string& etiqueta,
                      const std::string& semilla, uint8_t estadisticas) {
  t_datos_informe d;
  d.num_iteraciones = st.num_iteraciones;
  d.num_hormigas = st.num_hormigas;
  d.busqueda_local = st.busqueda_local;
  d.lambda = st.lambda;
  d.orden_lambda = st.orden_lambda;
  d.regla = st.regla;
  d.recursos_unidad = st.recursos_unidad;
  d.salud_unidad = st.salud_unidad;
  d.num_enemigos = st.escenario.num_enemigos;

  std::vector<std::string> campos{semilla};
  if (etiqueta == "_KOLVmono") {
    campos.insert(campos.end(), {FormatoGeneral(st.elegida_Fr), "-1", FormatoGeneral(st.min_r_Fr), FormatoGeneral(st.min_r_Fs)});
  } else if (estadisticas == 1) {
    // A run without solution prints the size of its empty set, 0.
    campos.insert(campos.end(), {FormatoGeneral(st.min_r_Fr), FormatoGeneral(st.min_r_Fs), FormatoGeneral(st.min_s_Fr),
                                 FormatoGeneral(st.min_s_Fs), FormatoGeneral(st.media_Fr), FormatoGeneral(st.media_Fs),
                                 std::to_string(st.frente.num)});
  } else {
    campos.insert(campos.end(), {FormatoGeneral(st.elegida_Fr), FormatoGeneral(st.elegida_Fs)});
  }
  EscribirLineaInforme(NombreInforme(fichero_mapa, etiqueta, d), CabeceraInforme(d, estadisticas == 1), campos, st.salida);
}
