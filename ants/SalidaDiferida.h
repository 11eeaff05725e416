// What a run hands to the files and to the user, held back in order. The runs of a parallel series
// compute at the same time but must touch the files and show their messages one after another, in
// seed order, exactly as a series on one thread would.
#pragma once

#include <string>
#include <vector>

#include "model/Mensajes.h"

class t_salida_diferida : public IMensajes {
 public:
  // A message of the run.
  void Mostrar(const std::string& texto) override;
  // A report line: appended to `nombre` (under `cabecera` when the file does not exist yet).
  void LineaInforme(const std::string& nombre, const std::vector<std::string>& cabecera, const std::string& linea);
  // A file written whole.
  void Fichero(const std::string& nombre, std::string bytes);

  // Does it all now, in order: the files as the run would have written them, the messages to
  // `mensajes`. An input/output error stops there and propagates, as it would have ended the run.
  void Reproducir(IMensajes& mensajes) const;
  // The same with every relative file name taken inside `carpeta` (a run that must not write to
  // the current directory). `nueva`: the folder is this run's alone and renamed whole when done,
  // so its files are written plainly, their durability left to the caller.
  void Reproducir(IMensajes& mensajes, const std::string& carpeta, bool nueva = false) const;

 private:
  enum class t_tipo { mensaje, informe, fichero };
  struct t_accion {
    t_tipo tipo;
    std::string nombre;
    std::vector<std::string> cabecera;
    std::string datos;
  };
  std::vector<t_accion> acciones_;
};
