/*
 * Wraps one run of an algorithm around two freshly allocated unit states. The constructor loads
 * both with the legacy, the settings and the message sink; Ejecutar then lets the algorithm choose
 * its state, and Detenida and Legado read the outcome from the pair. EjecutarAlgoritmo goes
 * through these steps in order for callers that need no access to the context.
 */
#include "run/Ejecucion.h"

#include "colony/KOLV.h"
#include "colony4/KOLV4.h"

t_ejecucion::t_ejecucion(t_algoritmo a, const t_configuracion& c, const t_legado& antes, IMensajes& mensajes)
    : a_(a), st_(std::make_unique<t_estado_KOLV>()), st4_(std::make_unique<t_estado_KOLV4>()) {
  RecibirLegado(*st_, antes.kolv);
  RecibirLegado(*st4_, antes.kolv4);
  st_->escenario.configuracion = st4_->escenario.configuracion = c;
  st_->mensajes = st4_->mensajes = &mensajes;
}

t_ejecucion::~t_ejecucion() = default;

t_contexto_ejecucion& t_ejecucion::Contexto() {
  t_estados_unidades e{*st_, *st4_};
  return FilaAlgoritmo(a_).contexto(e);
}

int32_t t_ejecucion::Ejecutar(const t_parametros_ejecucion& p) { return EjecutarAlgoritmo(a_, p, *st_, *st4_); }

bool t_ejecucion::Detenida() const { return st_->detenida || st4_->detenida; }

t_legado t_ejecucion::Legado() const { return {LegadoDe(*st_), LegadoDe(*st4_)}; }

t_fin_ejecucion EjecutarAlgoritmo(t_algoritmo a, const t_configuracion& c, const t_parametros_ejecucion& p,
                                  const t_legado& antes, IMensajes& mensajes) {
  t_ejecucion x(a, c, antes, mensajes);
  t_fin_ejecucion f;
  f.resultado = x.Ejecutar(p);
  f.detenida = x.Detenida();
  // A stopped run's count is dropped, but its legacy is still handed on below.
  if (f.detenida) f.resultado = 0;
  f.legado = x.Legado();
  return f;
}
