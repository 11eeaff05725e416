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

namespace {

[[noreturn]] void NoEsDeSoluciones(const std::string& fichero, const std::string& motivo) {
  throw ErrorES("El fichero \"" + fichero + "\" no es un fichero de soluciones: " + motivo);
}

// The set record and each solution record keep bytes 4 to 15 zero; a map's size record has its
// rows there, and random bytes hardly ever have twelve zeros.
bool RegistroDeCuenta(const t_celda& r) {
  const char* b = reinterpret_cast<const char*>(&r);
  return std::all_of(b + 4, b + 16, [](char c) { return c == 0; });
}

}  // namespace

t_soluciones_leidas LeerSoluciones(const std::string& fichero) {
  t_soluciones_leidas r;
  LectorRegistros lector(fichero);
  // What a run writes is whole records, each count exactly what follows it. A file that ends
  // early (an interrupted copy) is cut to what it holds; one whose records do not add up to its
  // size (a map, random bytes) is something else.
  if (lector.Sobrantes() != 0) NoEsDeSoluciones(fichero, "su tamaño no es un múltiplo de 40 bytes");
  t_celda registro;
  if (!lector.Leer(registro)) return r;
  if (!RegistroDeCuenta(registro)) NoEsDeSoluciones(fichero, "su primer registro no es el del conjunto");
  if (registro.x < 0) NoEsDeSoluciones(fichero, "anuncia un número negativo de soluciones");
  const int32_t anunciadas = registro.x;
  r.anunciadas = anunciadas;
  r.lambda = registro.letalidad >= 0.1 && registro.letalidad <= 0.9 ? registro.letalidad : 0.0;
  // Every solution takes at least one record, which bounds what the file can hold.
  r.frente.soluciones.reserve(static_cast<std::size_t>(std::min<uint64_t>(uint64_t(anunciadas), lector.Total() - 1)));

  uint64_t leidos = 1;
  while (static_cast<int32_t>(r.frente.soluciones.size()) < anunciadas && lector.Leer(registro)) {
    ++leidos;
    if (!RegistroDeCuenta(registro))
      NoEsDeSoluciones(fichero, "el registro " + std::to_string(leidos - 1) + " no es el de una solución");
    if (registro.x < 0) NoEsDeSoluciones(fichero, "una solución anuncia un camino de longitud negativa");
    t_solucion& s = r.frente.soluciones.emplace_back();
    s.Fr = registro.coste_recursos;
    s.Fs = registro.coste_salud;
    const uint64_t quedan = lector.Total() - leidos;
    s.camino.resize(static_cast<std::size_t>(std::min<uint64_t>(uint64_t(registro.x), quedan)));
    r.cortada = s.camino.size() < uint64_t(registro.x);
    for (t_celda& c : s.camino) {
      lector.Leer(c);
      ++leidos;
    }
  }
  if (leidos < lector.Total())
    NoEsDeSoluciones(fichero, "tiene " + std::to_string(lector.Total() - leidos) +
                                  " registros de más tras las soluciones que anuncia");
  r.frente.num = static_cast<int32_t>(r.frente.soluciones.size());
  return r;
}

std::string QuitarSolucionCortada(t_soluciones_leidas& leidas) {
  if (leidas.cortada) {
    leidas.frente.soluciones.pop_back();
    leidas.frente.num = static_cast<int32_t>(leidas.frente.soluciones.size());
    leidas.cortada = false;
  }
  if (leidas.frente.num >= leidas.anunciadas) return {};
  const std::string m = std::to_string(leidas.frente.num);
  return "el fichero anuncia " + std::to_string(leidas.anunciadas) + " soluciones y contiene " + m +
         "; se han cargado " + m;
}

void GuardarFrente(const t_frente_pareto& frente, float lambda, const std::string& fichero, t_salida_diferida* diferida,
                   IMensajes* aviso) {
  if (diferida)
    diferida->Fichero(fichero, BytesSoluciones(frente, lambda));
  else
    EscribirSoluciones(fichero, frente, lambda);
  if (aviso) aviso->Mostrar(std::to_string(frente.num) + " Soluciones Encontradas y Guardadas");
}
