/*
 * Names, heads and extends the text reports that collect one tab-separated line per result. The
 * file name is built from the run's parameters and leaves out the seed, so runs that differ only
 * in seed share a report. A line goes either to the deferred output or straight to disk.
 */
#include "ants/Informe.h"

#include "model/Fichero.h"
#include "model/Formato.h"
#include "ants/SalidaDiferida.h"
#include "model/Texto.h"

std::string NombreInforme(const std::string& fichero_mapa, const std::string& etiqueta, const t_datos_informe& d) {
  std::string n = "[" + NombreSinExtension(fichero_mapa) + "] MejoresF" + etiqueta;
  n += "_" + d.regla;
  n += "_" + d.orden_lambda;
  n += "_" + std::to_string(d.num_iteraciones) + "it" + std::to_string(d.num_hormigas) + "h";
  if (d.busqueda_local) n += "_bl";
  // The suffix tells which side lambda favours: 0.3 gives "_+s", 0.7 gives "_+r" and exactly 0.5
  // gives "_rs".
  n += d.lambda == 0.5f ? "_rs" : d.lambda < 0.5f ? "_+s" : "_+r";
  return n + ".txt";
}

// The last line names eight columns with statistics and three without. The fields passed to
// EscribirLineaInforme must match that choice, as nothing checks them.
std::vector<std::string> CabeceraInforme(const t_datos_informe& d, bool columnas_estadisticas) {
  const t_configuracion& c = d.configuracion;
  const std::string guiones(36, '-');
  return {
      "Parámetros",
      "----------",
      "ALPHA=" + std::to_string(c.ALPHA) + "  BETA=" + std::to_string(c.BETA) + "  LAMBDA=" + FormatoGeneral(d.lambda) +
          "(" + d.orden_lambda + ")",
      "RHO=" + FormatoGeneral(c.RHO) + "  q0=" + FormatoGeneral(c.q0),
      guiones,
      "UNIDAD:",
      "recursos = " + FormatoGeneral(d.recursos_unidad) + "  salud = " + FormatoGeneral(d.salud_unidad) +
          "  cap. Adquisición =" + std::to_string(c.capacidad_adquisicion_unidad),
      guiones,
      "ENEMIGOS:",
      "cap. Adquisición = " + std::to_string(c.capacidad_adquisicion_enemigos) +
          "  num. enemigos conocidos = " + std::to_string(d.num_enemigos),
      "---",
      "---",
      columnas_estadisticas ? "Semilla\tCoste Fr (+r)\tCoste Fs (+r)\tCoste Fr (+s)\tCoste Fs (+s)\tCoste Fr "
                              "(med)\tCoste Fs (med)\tNum Sols FP"
                            : "Semilla\tCoste Fr\tCoste Fs",
  };
}

void EscribirLineaInforme(const std::string& nombre, const std::vector<std::string>& cabecera,
                          const std::vector<std::string>& campos, t_salida_diferida* diferida) {
  std::string linea;
  for (std::size_t i = 0; i < campos.size(); ++i) {
    if (i) linea += '\t';
    linea += campos[i];
  }
  // The header travels with the line because whether the file needs it is not known until the line
  // is written.
  if (diferida)
    diferida->LineaInforme(nombre, cabecera, linea);
  else
    AnadirLineaInforme(nombre, cabecera, linea);
}

void AnadirLineaInforme(const std::string& nombre, const std::vector<std::string>& cabecera, const std::string& linea) {
  std::vector<std::string> lineas;
  // The header is written only when the file is new; an existing report is extended without
  // comparing its header.
  if (!ExisteFichero(nombre)) lineas = cabecera;
  lineas.push_back(linea);
  AnadirAFichero(nombre, LineasWindows(lineas));
}
