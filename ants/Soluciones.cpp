#include "ants/Soluciones.h"

#include <algorithm>
#include <cstring>

#include "ants/SalidaDiferida.h"
#include "model/Fichero.h"

namespace {

t_celda RegistroCero() {
  t_celda r;
  std::memset(&r, 0, sizeof r);
  return r;
}

}  // namespace

std::string BytesSoluciones(const t_frente_pareto& frente, float lambda) {
  std::string out;
  t_celda conjunto = RegistroCero();
  conjunto.x = frente.num;
  conjunto.letalidad = lambda;
  out.append(BytesDe(conjunto));
  for (int i = 0; i < frente.num; ++i) {
    const t_solucion& s = frente.soluciones[i];
    t_celda registro = RegistroCero();
    registro.x = static_cast<int32_t>(s.camino.size());
    registro.letalidad = lambda;
    registro.coste_salud = s.Fs;
    registro.coste_recursos = s.Fr;
    out.append(BytesDe(registro));
    for (const t_celda& c : s.camino) out.append(BytesDe(c));
  }
  return out;
}

void EscribirSoluciones(const std::string& fichero, const t_frente_pareto& frente, float lambda) {
  EscribirFicheroSeguro(fichero, BytesSoluciones(frente, lambda));
}

t_soluciones_leidas LeerSoluciones(const std::string& fichero) {
  t_soluciones_leidas r;
  LectorRegistros lector(fichero);
  t_celda registro;
  if (!lector.Leer(registro)) return r;
  // Every solution takes at least one record, which bounds what the file can hold.
  const uint64_t restantes = lector.Total() - 1;
  const int32_t num = static_cast<int32_t>(std::clamp<int64_t>(registro.x, 0, static_cast<int64_t>(restantes)));
  r.frente.num = num;
  r.frente.soluciones.resize(static_cast<std::size_t>(num));
  r.lambda = registro.letalidad >= 0.1 && registro.letalidad <= 0.9 ? registro.letalidad : 0.0;

  uint64_t leidos = 1;
  for (int32_t k = 0; k < num; ++k) {
    if (!lector.Leer(registro)) break;
    ++leidos;
    t_solucion& s = r.frente.soluciones[static_cast<std::size_t>(k)];
    s.Fr = registro.coste_recursos;
    s.Fs = registro.coste_salud;
    const uint64_t quedan = lector.Total() - leidos;
    const auto celdas = static_cast<std::size_t>(std::clamp<int64_t>(registro.x, 0, static_cast<int64_t>(quedan)));
    s.camino.resize(celdas);
    for (std::size_t c = 0; c < celdas; ++c) {
      lector.Leer(s.camino[c]);
      ++leidos;
    }
  }
  return r;
}

void GuardarFrente(const t_frente_pareto& frente, float lambda, const std::string& fichero, t_salida_diferida* diferida,
                   IMensajes* aviso) {
  if (diferida)
    diferida->Fichero(fichero, BytesSoluciones(frente, lambda));
  else
    EscribirSoluciones(fichero, frente, lambda);
  if (aviso) aviso->Mostrar(std::to_string(frente.num) + " Soluciones Encontradas y Guardadas");
}
