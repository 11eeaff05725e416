// The KOLV4 walk: the two rules, the pheromone changes while walking and after an iteration.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "model/Configuracion.h"
#include "colony/Construccion.h"
#include "colony4/Construccion4.h"
#include "tests/comun/Estado4Prueba.h"

namespace {

using ld = long double;

// A small open map: origin (0, 0), destination (4, 3).
struct Mapa4 {
  ConfiguracionDePrueba config;
  MensajesRegistrados mensajes;
  t_estado_KOLV4 st;
  explicit Mapa4(int filas = 4, int columnas = 5) {
    t_tablero t = TableroLlano(filas, columnas);
    t[0][0].marca = MARCA_ORIGEN;
    t[filas - 1][columnas - 1].marca = MARCA_DESTINO;
    PrepararEstado4(st, t, mensajes);
  }
  const t_celda& C(int x, int y) const { return st.escenario.tablero[y][x]; }
  double& Tau(int k, int xa, int ya, int xb, int yb) { return st.feromona4[k].Mov(C(xa, ya), C(xb, yb)); }
};

TEST(Feromona4, PenalizacionSinSueloSalvoAlLlegarACero) {
  Mapa4 m;
  m.Tau(0, 0, 0, 1, 0) = 1e-25;
  m.Tau(1, 0, 0, 1, 0) = 0.5;
  PenalizarArco4(m.st, m.C(0, 0), m.C(1, 0), FactorPenalizacion(m.config.c.RHO));
  // KOLV would raise the first to 1e-20.
  EXPECT_EQ(m.Tau(0, 0, 0, 1, 0), static_cast<double>(ld(FactorPenalizacion(0.1f)) * 1e-25L));
  EXPECT_EQ(m.Tau(1, 0, 0, 1, 0), static_cast<double>(ld(FactorPenalizacion(0.1f)) * 0.5L));
  EXPECT_EQ(m.Tau(2, 0, 0, 1, 0), static_cast<double>(ld(FactorPenalizacion(0.1f)) * ld(m.st.tau0_4[2])));
  EXPECT_EQ(m.Tau(0, 1, 0, 0, 0), m.st.tau0_4[0]);  // the way back is another move

  // A RHO of 1/9 or more turns the factor negative: the value lands on the floor.
  PenalizarArco4(m.st, m.C(0, 0), m.C(1, 0), FactorPenalizacion(0.2f));
  for (int k = 0; k < 4; ++k) EXPECT_EQ(m.Tau(k, 0, 0, 1, 0), 1e-20);
}

TEST(Feromona4, ActualizacionLocalHaciaTau0) {
  Mapa4 m;
  for (int k = 0; k < 4; ++k) m.Tau(k, 1, 1, 1, 2) = 0.25 * (k + 1);
  ActualizacionLocal4(m.st, m.C(1, 1), m.C(1, 2));
  const ld rho = 0.1f;
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(m.Tau(k, 1, 1, 1, 2), static_cast<double>((1.0L - rho) * (0.25L * (k + 1)) + rho * ld(m.st.tau0_4[k])));
  EXPECT_EQ(m.Tau(0, 1, 1, 0, 1), m.st.tau0_4[0]);
}

TEST(Feromona4, ActualizacionGlobalConCeroEnDistanciaYVisibilidad) {
  Mapa4 m;
  // A one-step path into the destination, fully hidden: distance and exposure are both 0.
  t_solucion4 s = SolucionEn(m.st, {{3, 3}, {4, 3}});
  s.obj_recursos = 2;
  s.obj_salud = 0.5;
  t_solucion4 t = SolucionEn(m.st, {{2, 2}, {3, 3}, {4, 3}});
  t.obj_recursos = 4;
  t.obj_distancia = 0.75;
  t.obj_salud = 0;  // only a cell that costs nothing gives this: no deposit in that table
  t.obj_visibilidad = 3;
  m.st.frente4.soluciones = {s, t};
  m.st.frente4.num = 2;
  std::array<double, 4> antes;
  for (int k = 0; k < 4; ++k) antes[k] = m.Tau(k, 3, 3, 4, 3);
  const double tau22 = m.Tau(2, 2, 2, 3, 3);
  ActualizacionGlobal4(m.st);

  const ld rho = 0.1f;
  auto paso = [rho](ld tau, double o) { return static_cast<double>((1.0L - rho) * tau + rho / ld(o)); };
  // The move 3,3 -> 4,3 lies on both paths and is updated once for each, in the order of the set.
  const std::array<double, 4> os{2, 0.1, 0.5, 0.1}, ot{4, 0.75, 0, 3};
  for (int k = 0; k < 4; ++k) {
    double esperado = paso(antes[k], os[k]);
    if (ot[k] != 0) esperado = paso(esperado, ot[k]);
    EXPECT_EQ(m.Tau(k, 3, 3, 4, 3), esperado) << k;
  }
  EXPECT_EQ(m.Tau(2, 2, 2, 3, 3), tau22);
  EXPECT_EQ(m.Tau(0, 2, 2, 3, 3), paso(m.st.tau0_4[0], 4));
}

TEST(Reglas4, UnSoloCandidatoSiempreEsElElegido) {
  Mapa4 m;
  t_alcanzables lista;
  lista.push_back(m.C(1, 0));
  for (int32_t semilla : {1, 7777, 649090867}) {
    m.st.rnd.Semilla(semilla);
    for (int i = 0; i < 20; ++i) {
      EXPECT_TRUE(MismaPosicion(lista[IndiceRegla4(m.st, Plan4(m.st, true), m.C(0, 0), lista, 1)], m.C(1, 0)));
      EXPECT_TRUE(MismaPosicion(lista[IndiceRegla4(m.st, Plan4(m.st, false), m.C(0, 0), lista, 1)], m.C(1, 0)));
    }
  }
  EXPECT_TRUE(m.mensajes.textos.empty());
}

// From (2, 1) (even column) the candidates, in window order: (1,0) (2,0) (3,0) (1,1) (3,1) (2,2).
t_alcanzables Vecinas21(const Mapa4& m) {
  t_alcanzables l;
  for (auto [x, y] : {std::pair{1, 0}, {2, 0}, {3, 0}, {1, 1}, {3, 1}, {2, 2}}) l.push_back(m.C(x, y));
  return l;
}

void PonerMovimiento(Mapa4& m, int xb, int yb, std::array<double, 4> tau, std::array<double, 4> eta) {
  for (int k = 0; k < 4; ++k) {
    m.Tau(k, 2, 1, xb, yb) = tau[k];
    m.st.heuristica4[k].Mov(m.C(2, 1), m.C(xb, yb)) = eta[k];
  }
}

// A map whose every step exploits, and the literal form of its run state.
struct EnDosFormas {
  Mapa4 m;
  t_estado_KOLV4 literal;
  EnDosFormas() {
    m.config.c.q0 = 1;
    m.config.Aplicar(m.st);
    literal = m.st;
    literal.forma_literal = true;
  }
};

// The same in the run state and in its literal copy, the literal one written as one table.
void PonerEnAmbos(Mapa4& m, t_estado_KOLV4& literal, int xb, int yb, std::array<double, 4> tau,
                  std::array<double, 4> eta) {
  PonerMovimiento(m, xb, yb, tau, eta);
  for (int k = 0; k < 4; ++k) {
    literal.feromona4[k].Mov(m.C(2, 1), m.C(xb, yb)) = tau[k];
    literal.heuristica4[k].Mov(m.C(2, 1), m.C(xb, yb)) = eta[k];
  }
}

TEST(Reglas4, DominanciaEnExplotacion) {
  Mapa4 m;
  m.config.c.q0 = 1;  // every step exploits
  m.config.Aplicar(m.st);
  const t_alcanzables l = Vecinas21(m);
  for (const t_celda& c : l) PonerMovimiento(m, c.x, c.y, {1, 1, 1, 1}, {1, 1, 1, 1});
  // Everything equal: every count is 1 and the first candidate wins.
  EXPECT_TRUE(MismaPosicion(l[IndiceRegla4(m.st, Plan4(m.st, false), m.C(2, 1), l, 6)], m.C(1, 0)));
  // (3, 1) better than every other in one desirability, equal in the rest: count 6.
  PonerMovimiento(m, 3, 1, {1, 1, 1, 1.5}, {1, 1, 1, 1});
  EXPECT_TRUE(MismaPosicion(l[IndiceRegla4(m.st, Plan4(m.st, false), m.C(2, 1), l, 6)], m.C(3, 1)));
  // (2, 0) dominates the same four as (3, 1) and not (3, 1): both count 5, the earlier wins.
  PonerMovimiento(m, 3, 1, {1, 1, 1, 1.5}, {1, 1, 1, 1});
  PonerMovimiento(m, 2, 0, {1, 1.5, 1, 1}, {1, 1, 1, 1});
  EXPECT_TRUE(MismaPosicion(l[IndiceRegla4(m.st, Plan4(m.st, false), m.C(2, 1), l, 6)], m.C(2, 0)));
}

TEST(Reglas4, LambdaSoloCuentaConALBD) {
  Mapa4 m;
  m.config.c.q0 = 1;
  m.config.Aplicar(m.st);
  const t_alcanzables l = Vecinas21(m);
  for (const t_celda& c : l) PonerMovimiento(m, c.x, c.y, {0.1, 0.1, 0.1, 0.1}, {0.1, 0.1, 0.1, 0.1});
  // (1, 1) is strong in objectives 1 and 2, (2, 2) in objectives 3 and 4, (3, 0) a bit in all.
  PonerMovimiento(m, 1, 1, {0.9, 0.9, 0.1, 0.1}, {0.9, 0.9, 0.1, 0.1});
  PonerMovimiento(m, 2, 2, {0.1, 0.1, 0.9, 0.9}, {0.1, 0.1, 0.9, 0.9});
  PonerMovimiento(m, 3, 0, {0.35, 0.35, 0.35, 0.35}, {0.35, 0.35, 0.35, 0.35});
  m.st.orden_lambda = "aLBD";
  m.st.lambda = 1.0f;
  EXPECT_TRUE(MismaPosicion(l[IndiceRegla4(m.st, Plan4(m.st, true), m.C(2, 1), l, 6)], m.C(1, 1)));
  m.st.lambda = 0.0f;
  EXPECT_TRUE(MismaPosicion(l[IndiceRegla4(m.st, Plan4(m.st, true), m.C(2, 1), l, 6)], m.C(2, 2)));
  // "pLBD" weighs all eight values fully whatever the track bar said.
  m.st.orden_lambda = "pLBD";
  for (float lambda : {0.0f, 0.3f, 1.0f}) {
    m.st.lambda = lambda;
    EXPECT_TRUE(MismaPosicion(l[IndiceRegla4(m.st, Plan4(m.st, true), m.C(2, 1), l, 6)], m.C(3, 0)));
  }
}

TEST(Reglas4, EmpateEnLaReglaDeTransicionGanaElPrimero) {
  Mapa4 m;
  m.config.c.q0 = 1;
  m.config.Aplicar(m.st);
  const t_alcanzables l = Vecinas21(m);
  for (const t_celda& c : l) PonerMovimiento(m, c.x, c.y, {0.1, 0.1, 0.1, 0.1}, {0.1, 0.1, 0.1, 0.1});
  PonerMovimiento(m, 3, 0, {0.5, 0.5, 0.5, 0.5}, {0.5, 0.5, 0.5, 0.5});
  PonerMovimiento(m, 2, 2, {0.5, 0.5, 0.5, 0.5}, {0.5, 0.5, 0.5, 0.5});
  EXPECT_TRUE(MismaPosicion(l[IndiceRegla4(m.st, Plan4(m.st, true), m.C(2, 1), l, 6)], m.C(3, 0)));
}

// Each move's last result is remembered by the bits of its eight values and the exponents: any
// change to one of them must be seen. Two candidates tie (the first wins); each change below
// moves the lead, and the literal form, fed the same changes, chooses the same at every step.
TEST(Reglas4, ElRecuerdoDeCadaMovidaSigueSusValores) {
  EnDosFormas d;
  Mapa4& m = d.m;
  t_estado_KOLV4& literal = d.literal;
  const t_alcanzables l = Vecinas21(m);
  auto poner = [&](int xb, int yb, std::array<double, 4> tau, std::array<double, 4> eta) {
    PonerEnAmbos(m, literal, xb, yb, tau, eta);
  };
  for (const t_celda& c : l) poner(c.x, c.y, {0.1, 0.1, 0.1, 0.1}, {0.1, 0.1, 0.1, 0.1});
  poner(3, 0, {0.5, 0.5, 0.5, 0.5}, {0.5, 0.5, 0.5, 0.5});
  poner(2, 2, {0.5, 0.5, 0.5, 0.5}, {0.5, 0.5, 0.5, 0.5});
  const double algo_mas = 0.5 * (1 + 1e-9);
  struct t_paso {
    const char* cambio;
    std::function<void()> hacer;
    int ganador_x, ganador_y;
  };
  const t_paso pasos[] = {
      {"empate", [] {}, 3, 0},
      {"feromona 4 de la segunda",
       [&] {
         poner(2, 2, {0.5, 0.5, 0.5, algo_mas}, {0.5, 0.5, 0.5, 0.5});
       },
       2, 2},
      {"heuristica 1 de la primera",
       [&] {
         poner(3, 0, {0.5, 0.5, 0.5, 0.5}, {algo_mas, 0.5, 0.5, 0.5});
       },
       3, 0},
      {"lambda 0: solo los objetivos 3 y 4", [&] { m.st.lambda = literal.lambda = 0.0f; }, 2, 2},
      // Now BETA's 2 on the first's heuristic outweighs ALPHA's 1 on the second's pheromone.
      {"pLBD: los ocho", [&] { m.st.orden_lambda = literal.orden_lambda = "pLBD"; }, 3, 0},
      {"feromona 4 de la segunda, mas",
       [&] {
         poner(2, 2, {0.5, 0.5, 0.5, 0.5 * (1 + 1e-6)}, {0.5, 0.5, 0.5, 0.5});
       },
       2, 2},
      {"feromona 1 de la primera",
       [&] {
         poner(3, 0, {2, 0.5, 0.5, 0.5}, {algo_mas, 0.5, 0.5, 0.5});
       },
       3, 0},
      {"feromona 1 de la primera a cero",
       [&] {
         poner(3, 0, {0, 0.5, 0.5, 0.5}, {algo_mas, 0.5, 0.5, 0.5});
       },
       2, 2},
  };
  m.st.orden_lambda = literal.orden_lambda = "aLBD";
  m.st.lambda = literal.lambda = 0.5f;
  for (const t_paso& p : pasos) {
    SCOPED_TRACE(p.cambio);
    p.hacer();
    const int32_t rapido = IndiceRegla4(m.st, Plan4(m.st, true), m.C(2, 1), l, 6);
    EXPECT_EQ(rapido, IndiceRegla4(literal, Plan4(literal, true), m.C(2, 1), l, 6));
    EXPECT_TRUE(MismaPosicion(l[rapido], m.C(p.ganador_x, p.ganador_y)));
  }
  // Other exponents for the same values, and the other rule on the same moves.
  for (auto [alpha, beta] : {std::pair{1, 2}, {3, 1}, {0, 5}}) {
    m.config.c.ALPHA = uint8_t(alpha);
    m.config.c.BETA = uint8_t(beta);
    m.config.Aplicar(m.st), m.config.Aplicar(literal);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(IndiceRegla4(m.st, Plan4(m.st, true), m.C(2, 1), l, 6),
                IndiceRegla4(literal, Plan4(literal, true), m.C(2, 1), l, 6));
      EXPECT_EQ(IndiceRegla4(m.st, Plan4(m.st, false), m.C(2, 1), l, 6),
                IndiceRegla4(literal, Plan4(literal, false), m.C(2, 1), l, 6));
    }
  }
  EXPECT_EQ(m.st.rnd.Estado(), literal.rnd.Estado());
}

// With draws: random changes to a cell's values, the exponents and the rule, against the literal
// form, index by index and draw by draw.
TEST(Reglas4, CambiosAlAzarEligenComoLaFormaLiteral) {
  Mapa4 m;
  MensajesRegistrados mensajes_literal;
  t_estado_KOLV4 literal = m.st;
  literal.forma_literal = true;
  literal.mensajes = &mensajes_literal;
  m.st.rnd.Semilla(4242);
  literal.rnd.Semilla(4242);
  Aleatorio azar;
  azar.Semilla(99);
  const t_alcanzables l = Vecinas21(m);
  // Values and exponents at the ends of their range too: weights the decision takes approximately,
  // ones it leaves to the exact steps (then remembered exactly), and the same moves under the other
  // rule in between.
  // Values a unit in the last place apart make weights that only the exact steps can order.
  const double valores[] = {0.0, 1e-300, 1e-20, 0.1,           0.25,          0.5,           0.7,          1.0,
                            3.0, 1e10,   1e300, 1.0 + 0x1p-52, 1.0 - 0x1p-53, 1.0 + 0x1p-51, 1.0 - 0x1p-52};
  const uint8_t exponentes[] = {0, 1, 2, 3, 0, 1, 2, 3, 18, 255};
  const float q0s[] = {0.0f, 0.4f, 1.0f};
  for (int paso = 0; paso < 1200; ++paso) {
    const t_celda& b = l[azar.Random(6)];
    const int k = int(azar.Random(4));
    const double v = valores[azar.Random(15)];
    switch (azar.Random(7)) {
      case 0: m.Tau(k, 2, 1, b.x, b.y) = literal.feromona4[k].Mov(m.C(2, 1), b) = v; break;
      case 1: m.st.heuristica4[k].Mov(m.C(2, 1), b) = literal.heuristica4[k].Mov(m.C(2, 1), b) = v; break;
      case 2: m.st.lambda = literal.lambda = float(azar.Random(11)) / 10.0f; break;
      case 3:
        m.config.c.ALPHA = exponentes[azar.Random(10)];
        m.config.c.BETA = exponentes[azar.Random(10)];
        m.config.c.q0 = q0s[azar.Random(3)];
        m.config.Aplicar(m.st), m.config.Aplicar(literal);
        break;
      case 4: m.st.orden_lambda = literal.orden_lambda = azar.Random(2) ? "aLBD" : "pLBD"; break;
      default: break;  // the same values again: only the memo answers
    }
    const bool rt = azar.Random(3) != 0;
    const int32_t rapido = rt ? IndiceRegla4(m.st, Plan4(m.st, true), m.C(2, 1), l, 6)
                              : IndiceRegla4(m.st, Plan4(m.st, false), m.C(2, 1), l, 6);
    ASSERT_EQ(rapido, rt ? IndiceRegla4(literal, Plan4(literal, true), m.C(2, 1), l, 6)
                         : IndiceRegla4(literal, Plan4(literal, false), m.C(2, 1), l, 6))
        << paso;
    ASSERT_EQ(m.st.rnd.Estado(), literal.rnd.Estado()) << paso;
  }
  EXPECT_EQ(m.mensajes.textos, mensajes_literal.textos);
}

// Moves whose values differ only in a heuristic, by a unit in the last place or two: their weights
// lie that close, the decision leaves them to the exact steps, and those must order them by the
// rule's own weights, not by the approximations the memo holds for them. The defaults' exponents.
TEST(Reglas4, LosPasosExactosNoTomanLosPesosAproximados) {
  EnDosFormas d;
  Mapa4& m = d.m;
  t_estado_KOLV4& literal = d.literal;
  const t_alcanzables l = Vecinas21(m);
  Aleatorio azar;
  azar.Semilla(5);
  int elegidas[6] = {};
  for (int prueba = 0; prueba < 400; ++prueba) {
    std::array<double, 4> tau, eta;
    for (int k = 0; k < 4; ++k) {
      tau[k] = 0.5 + azar.Real() / 2;
      eta[k] = 0.5 + azar.Real() / 2;
    }
    for (const t_celda& c : l) {
      std::array<double, 4> e = eta;
      for (uint32_t u = azar.Random(3); u > 0; --u) e[0] = std::nextafter(e[0], 2.0);
      PonerEnAmbos(m, literal, c.x, c.y, tau, e);
    }
    const int32_t exacto = IndiceRegla4(literal, Plan4(literal, true), m.C(2, 1), l, 6);
    ASSERT_EQ(IndiceRegla4(m.st, Plan4(m.st, true), m.C(2, 1), l, 6), exacto) << prueba;
    ++elegidas[exacto];
  }
  for (int j = 0; j < 6; ++j) EXPECT_GT(elegidas[j], 10) << j;
}

TEST(Reglas4, PesosNulosEnExplotacionAvisanYTomanElPrimero) {
  Mapa4 m;
  m.config.c.q0 = 1;
  m.config.Aplicar(m.st);
  const t_alcanzables l = Vecinas21(m);
  for (const t_celda& c : l) PonerMovimiento(m, c.x, c.y, {0, 0, 0, 0}, {1, 1, 1, 1});
  EXPECT_TRUE(MismaPosicion(l[IndiceRegla4(m.st, Plan4(m.st, true), m.C(2, 1), l, 6)], m.C(1, 0)));
  EXPECT_EQ(m.mensajes.textos,
            std::vector<std::string>{"ERROR: No se ha encontrado un nodo al que pasar de la lista de candidatos"});
}

TEST(Reglas4, RuletaRepiteElSorteoNuloYAvisaSiNoLlega) {
  MensajesRegistrados mensajes;
  Aleatorio rnd;
  const double v[] = {0.01, 0.01, 0.01};
  // This seed's first draw is exactly 0: the roulette draws again (state 1, a tiny positive number).
  rnd.Semilla(649090867);
  EXPECT_EQ(Ruleta(rnd, &mensajes, v, 3, 1.0), 0);
  EXPECT_EQ(rnd.Estado(), 1u);
  // 7777 draws 0.0417878567241132 first.
  rnd.Semilla(7777);
  EXPECT_EQ(Ruleta(rnd, &mensajes, v, 3, 0.25), 1);
  EXPECT_TRUE(mensajes.textos.empty());
  // Three steps of 0.01 fall short of it: the last candidate is taken, with the error shown.
  rnd.Semilla(7777);
  EXPECT_EQ(Ruleta(rnd, &mensajes, v, 3, 1.0), 2);
  ASSERT_EQ(mensajes.textos.size(), 1u);
  EXPECT_EQ(mensajes.textos[0], "ERROR: No se ha encontrado un nodo al que pasar de la lista de candidatos");
}

TEST(ConstruirCamino4, PasilloHastaElDestino) {
  Mapa4 m(1, 4);
  t_hormiga4 h;
  h.salud = 1000;
  h.recursos = 2000;
  m.st.rnd.Semilla(7777);
  ASSERT_EQ(ConstruirCamino4(m.st, h, m.st.escenario.origen, m.st.escenario.destino), 1);
  ASSERT_EQ(h.solucion.camino.size(), 4u);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(h.solucion.camino[std::size_t(x)].x, x);
  EXPECT_EQ(h.recursos, 1997.0);
  EXPECT_EQ(h.salud, static_cast<double>(
                         ld(static_cast<double>(ld(static_cast<double>(1000.0L - ld(0.1f))) - ld(0.1f))) - ld(0.1f)));
  // Each move was pulled towards tau0 once: here it already is tau0.
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(m.Tau(k, 0, 0, 1, 0),
              static_cast<double>((1.0L - ld(0.1f)) * ld(m.st.tau0_4[k]) + ld(0.1f) * ld(m.st.tau0_4[k])));
}

TEST(ConstruirCamino4, HormigaAtascadaPenalizaSuCamino) {
  ConfiguracionDePrueba config;
  MensajesRegistrados mensajes;
  t_estado_KOLV4 st;
  t_tablero t = TableroLlano(1, 5);
  t[0][0].marca = MARCA_ORIGEN;
  t[0][4].marca = MARCA_DESTINO;
  PonerTerreno(t, 0, 3, TIPO_OBSTACULO);
  PrepararEstado4(st, t, mensajes);
  t_hormiga4 h;
  h.salud = 1000;
  h.recursos = 2000;
  st.rnd.Semilla(1);
  EXPECT_EQ(ConstruirCamino4(st, h, st.escenario.origen, st.escenario.destino), 0);
  ASSERT_EQ(h.solucion.camino.size(), 3u);
  const ld rho = 0.1f;
  for (int k = 0; k < 4; ++k) {
    const double local = static_cast<double>((1.0L - rho) * ld(st.tau0_4[k]) + rho * ld(st.tau0_4[k]));
    const double penalizada = static_cast<double>(ld(FactorPenalizacion(0.1f)) * ld(local));
    EXPECT_EQ(st.feromona4[k].Mov(t[0][0], t[0][1]), penalizada);
    EXPECT_EQ(st.feromona4[k].Mov(t[0][1], t[0][2]), penalizada);
  }

  // With 0.1 of health left the first step (0.100000001490116) cannot be paid: nothing to penalise.
  const std::vector<double> antes = st.feromona4[0].Copia();
  h.salud = 0.1;
  EXPECT_EQ(ConstruirCamino4(st, h, st.escenario.origen, st.escenario.destino), 0);
  EXPECT_EQ(h.solucion.camino.size(), 1u);
  EXPECT_EQ(st.feromona4[0].Copia(), antes);
}

TEST(ConstruirCamino4, CeldaFueraDeSuSitioNoSeEntra) {
  // A short map file leaves zero-filled cells whose x and y say (0, 0) wherever they lie. Entering
  // one would index the move tables outside the window of the cell left, and its x and y would
  // even pass for the destination's here.
  ConfiguracionDePrueba config;
  MensajesRegistrados mensajes;
  t_estado_KOLV4 st;
  t_tablero t = TableroLlano(1, 4);
  t[0][3].marca = MARCA_ORIGEN;
  t[0][0].marca = MARCA_DESTINO;
  t[0][1] = t_celda{};  // water at level 0
  PrepararEstado4(st, t, mensajes);
  t_hormiga4 h;
  h.salud = 1000;
  h.recursos = 2000;
  st.rnd.Semilla(3);
  EXPECT_EQ(ConstruirCamino4(st, h, st.escenario.origen, st.escenario.destino), 0);
  ASSERT_EQ(h.solucion.camino.size(), 2u);
  EXPECT_EQ(h.solucion.camino[1].x, 2);
}

}  // namespace
