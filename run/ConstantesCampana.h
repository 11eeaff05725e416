// The configuration-file constants that a campaign's configuration may set one by one.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "model/Configuracion.h"

// Sets one constant from a campaign key: "ALPHA", "AlgoritmoKOLV.ALPHA", "Unidad.Capacidad_Adquisicion"
// (a key that two sections share needs its section). Reals are written with a point, whatever the
// locale, so that a campaign runs the same on every machine. Returns why the value cannot be taken, or
// empty. `es_constante` tells whether the key names a constant at all.
std::string AplicarConstante(t_configuracion& c, const std::string& clave, const std::string& valor,
                             bool& es_constante);

// Every constant by its name "Sección.Clave", in the order of the configuration file; reals as the
// shortest text of their float.
nlohmann::ordered_json ConstantesJson(const t_configuracion& c);

// The name of a constant without its section ("AlgoritmoKOLV.RHO" -> "RHO"); other keys as given.
std::string NombreCorto(const std::string& clave);
