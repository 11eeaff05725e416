#include "Salida4.h"

#include <utility>

#include "Formato.h"
#include "Informe.h"
#include "Soluciones.h"

void ElegirSolucion4(t_estado_KOLV4& st, const std::string& criterio) {
  auto& s = st.frente4.soluciones;
  const bool por_fr = criterio == "+r";
  auto clave = [por_fr](const t_solucion4& x) { return por_fr ? x.Fr : x.Fs; };
  const int32_t n = st.frente4.num;
  for (int32_t p = 0; p < n; ++p) {
    int32_t menor = p;
    for (int32_t j = p + 1; j < n; ++j)
      if (clave(s[std::size_t(j)]) < clave(s[std::size_t(menor)])) menor = j;
    if (menor != p) std::swap(s[std::size_t(p)], s[std::size_t(menor)]);
  }
}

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
  if (st.salida)
    st.salida->Fichero(fichero, BytesSoluciones(FrenteDosObjetivos(st.frente4), st.lambda));
  else
    EscribirSoluciones(fichero, FrenteDosObjetivos(st.frente4), st.lambda);
  if (!st.varias_ejecuciones) st.mensajes->Mostrar(std::to_string(st.frente4.num) + " Soluciones Encontradas y Guardadas");
}

t_valores_informe4 ValoresInforme4(const t_solucion4& s) {
  return {FormatoGeneral(s.Fr),        FormatoGeneral(s.Fs),        FormatoGeneral(s.obj_recursos),
          FormatoGeneral(s.obj_distancia), FormatoGeneral(s.obj_salud), FormatoGeneral(s.obj_visibilidad)};
}

t_valores_informe4 ValoresSinSolucion4() { return {"-", "-", "-", "-", "-", "-"}; }

void EscribirMejoresF4(t_estado_KOLV4& st, const std::string& fichero_mapa, const std::string& etiqueta,
                       const std::string& semilla, const t_valores_informe4& v) {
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
  EscribirLineaInforme(NombreInforme(fichero_mapa, etiqueta, d), CabeceraInforme(d, false),
                       {semilla, v.Fr, v.Fs, "|4objs|", v.recursos, v.distancia, v.salud, v.visibilidad}, st.salida);
}
