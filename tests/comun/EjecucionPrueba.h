// The whole-run fixture of the colony tests: a scratch folder holding the generated map of
// EscribirMapaGenerado(lado, semilla, iteraciones, hormigas), the default configuration, the C
// locale, and a run state whose messages are kept.
#pragma once

#include <gtest/gtest.h>

#include "ants/Parametros.h"
#include "colony/KOLV.h"
#include "model/Configuracion.h"
#include "tests/comun/Auxiliar.h"
#include "tests/comun/EstadoPrueba.h"
#include "tests/comun/LocaleNumerico.h"
#include "tests/comun/MensajesPrueba.h"

template <int32_t lado, int32_t semilla, int32_t iteraciones, int32_t hormigas>
class EjecucionSobreMapa : public ::testing::Test {
 protected:
  void SetUp() override {
    locale_.Poner("C");
    p_ = EscribirMapaGenerado(lado, semilla, iteraciones, hormigas);
    st_.mensajes = &mensajes_;
  }

  CarpetaDeTrabajoTemporal dir_;
  LocaleNumerico locale_;
  t_estado_KOLV st_;
  MensajesRegistrados mensajes_;
  t_parametros_ejecucion p_;
};
