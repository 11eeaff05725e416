/*
 * Picks the solution that represents the final Pareto set and summarises the set in minima and
 * means. An empty set leaves the earlier values in place, so ResultadosSinSolucion must set them
 * for a run that found nothing.
 */
#include "colony/Estadisticas.h"

#include <utility>

void ElegirSolucion(t_estado_KOLV& st, const std::string& criterio) {
  auto& s = st.frente.soluciones;
  OrdenarPorCriterio(s, st.frente.num, criterio);
  if (st.frente.num > 0) {
    st.elegida_Fr = s[0].Fr;
    st.elegida_Fs = s[0].Fs;
  }
}

void CalcularEstadisticas(t_estado_KOLV& st) {
  const auto& s = st.frente.soluciones;
  const int n = st.frente.num;
  if (n == 0) return;
  st.min_r_Fr = s[0].Fr;
  st.min_r_Fs = s[0].Fs;
  st.min_s_Fr = s[0].Fr;
  st.min_s_Fs = s[0].Fs;
  // Each term is divided by n before it is added: Fr values 10 and 20 give 5, then 15.
  st.media_Fr = static_cast<double>(static_cast<long double>(s[0].Fr) / n);
  st.media_Fs = static_cast<double>(static_cast<long double>(s[0].Fs) / n);
  for (int i = 1; i < n; ++i) {
    // Each minimum carries the other value of the same solution, so the pair describes one real
    // path.
    if (s[i].Fr < st.min_r_Fr) {
      st.min_r_Fr = s[i].Fr;
      st.min_r_Fs = s[i].Fs;
    }
    if (s[i].Fs < st.min_s_Fs) {
      st.min_s_Fr = s[i].Fr;
      st.min_s_Fs = s[i].Fs;
    }
    st.media_Fr = static_cast<double>(st.media_Fr + static_cast<long double>(s[i].Fr) / n);
    st.media_Fs = static_cast<double>(st.media_Fs + static_cast<long double>(s[i].Fs) / n);
  }
}

void ResultadosSinSolucion(t_estado_KOLV& st) {
  st.elegida_Fr = st.elegida_Fs = -1.0;
  st.min_r_Fr = st.min_r_Fs = st.min_s_Fr = st.min_s_Fs = -1.0;
  st.media_Fr = st.media_Fs = -1.0;
}
