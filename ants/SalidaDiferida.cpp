/*
 * Each output call is queued as one action in a single list, and replaying walks that list in
 * insertion order without emptying it, so a second replay would repeat every effect.
 */
#include "ants/SalidaDiferida.h"

#include "model/Fichero.h"
#include "ants/Informe.h"

void t_salida_diferida::Mostrar(const std::string& texto) { acciones_.push_back({t_tipo::mensaje, {}, {}, texto}); }

void t_salida_diferida::LineaInforme(const std::string& nombre, const std::vector<std::string>& cabecera,
                                     const std::string& linea) {
  acciones_.push_back({t_tipo::informe, nombre, cabecera, linea});
}

void t_salida_diferida::Fichero(const std::string& nombre, std::string bytes) {
  acciones_.push_back({t_tipo::fichero, nombre, {}, std::move(bytes)});
}

void t_salida_diferida::Reproducir(IMensajes& mensajes) const { Reproducir(mensajes, ""); }

void t_salida_diferida::Reproducir(IMensajes& mensajes, const std::string& carpeta, bool nueva) const {
  // An empty folder or a leading '/' keeps the name unchanged: with carpeta "out", "a.txt" becomes
  // "out/a.txt" while "/tmp/a.txt" stays.
  auto ruta = [&](const std::string& nombre) {
    return carpeta.empty() || (!nombre.empty() && nombre[0] == '/') ? nombre : carpeta + "/" + nombre;
  };
  for (const t_accion& a : acciones_) {
    switch (a.tipo) {
      case t_tipo::mensaje: mensajes.Mostrar(a.datos); break;
      case t_tipo::informe: AnadirLineaInforme(ruta(a.nombre), a.cabecera, a.datos); break;
      case t_tipo::fichero:
        // Only whole files depend on nueva; report lines go through the same append either way.
        if (nueva)
          EscribirFicheroNuevo(ruta(a.nombre), a.datos);
        else
          EscribirFicheroSeguro(ruta(a.nombre), a.datos);
        break;
    }
  }
}
