// The pool of series and campaigns: every piece of work once, a stop and a failure that end it.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "run/Hilos.h"

TEST(Reparto, CadaTrabajoUnaVezEnVariosHilos) {
  for (int32_t hilos : {1, 3, 8}) {
    std::vector<std::atomic<int>> veces(500);
    std::atomic<int> simultaneos{0}, maximo{0};
    t_reparto r(veces.size(), hilos, [&](std::size_t i) {
      const int ahora = ++simultaneos;
      int m = maximo.load();
      while (ahora > m && !maximo.compare_exchange_weak(m, ahora)) {}
      ++veces[i];
      --simultaneos;
      return true;
    });
    r.Esperar();
    EXPECT_TRUE(std::all_of(veces.begin(), veces.end(), [](const auto& v) { return v.load() == 1; })) << hilos;
    EXPECT_LE(maximo.load(), hilos);
  }
}

TEST(Reparto, UnTrabajoQueDiceBastaParaSuHilo) {
  std::atomic<int> llamadas{0};
  t_reparto r(1000, 3, [&](std::size_t i) {
    ++llamadas;
    return i < 10;
  });
  r.Esperar();
  // The first ten, then one refusal per thread at most.
  EXPECT_GE(llamadas.load(), 11);
  EXPECT_LE(llamadas.load(), 13);
}

TEST(Reparto, UnFalloParaLosDemasYSeLanzaAlEsperar) {
  std::atomic<int> llamadas{0};
  std::atomic<bool> lanzado{false};
  t_reparto r(100000, 4, [&](std::size_t i) {
    ++llamadas;
    if (i == 5) {
      lanzado = true;
      throw std::runtime_error("fallo en 5");
    }
    // Slow after the failure, so that a loaded machine cannot finish the rest before it is seen.
    if (lanzado) std::this_thread::sleep_for(std::chrono::microseconds(20));
    return true;
  });
  try {
    r.Esperar();
    ADD_FAILURE() << "Esperar no lanzó el fallo";
  } catch (const std::runtime_error& e) { EXPECT_STREQ(e.what(), "fallo en 5"); }
  EXPECT_LT(llamadas.load(), 100000);
  // Thrown once: waiting again has nothing left to throw.
  EXPECT_NO_THROW(r.Esperar());
}

TEST(Reparto, HilosPorDefectoUnoPorNucleo) {
  EXPECT_EQ(HilosEfectivos(3), 3);
  EXPECT_EQ(HilosEfectivos(0), static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency())));
  EXPECT_EQ(HilosEfectivos(-2), HilosEfectivos(0));
}
