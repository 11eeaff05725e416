// The numeric core that every algorithm shares: the random generator, rounding, powers, and the
// single-precision terrain constants. A seed must reproduce a run bit for bit, so nothing here may
// change its arithmetic.
#pragma once

#include <cstdint>

// Linear congruential generator; one per run state, the only source of randomness.
class Aleatorio {
 public:
  void Semilla(int32_t semilla) { s_ = static_cast<uint32_t>(semilla); }
  // A real in [0, 1).
  double Real() {
    Avanzar();
    return static_cast<double>(s_) / 4294967296.0;
  }
  // A whole number in 0..k-1 (0 when k is 0).
  uint32_t Random(uint32_t k) {
    Avanzar();
    return static_cast<uint32_t>((static_cast<uint64_t>(s_) * k) >> 32);
  }
  uint32_t Estado() const { return s_; }

 private:
  void Avanzar() { s_ = s_ * 134775813u + 1u; }
  uint32_t s_ = 0;
};

// Nearest integer, exact halves to the even one.
int64_t Round(long double v);
// Towards zero.
int64_t Trunc(long double v);

// The one power helper of every pheromone and heuristic formula.
long double Potencia(long double base, long double exponente);

// An exponent with Potencia's tests on it made once: a run raises many bases to the same few
// exponents, and the whole-number test costs as much as a power.
struct t_exponente {
  enum class t_clase : uint8_t { cero, uno, entero, real };
  long double valor = 0;
  t_clase clase = t_clase::cero;
  // For the approximate powers: the value in double, and whether it is 1/2 (a square root).
  double valor_doble = 0;
  bool mitad = false;
  // A whole exponent's size and sign, converted once: the conversion switches the x87 rounding
  // mode, which costs more than the loop.
  uint64_t entero = 0;
  bool negativo = false;
  t_exponente() = default;
  explicit t_exponente(long double exponente);
};
// Potencia(base, e.valor), the same bits.
long double Potencia(long double base, const t_exponente& e);

// The same, without a call for the exponents that need no logarithm (x^1 is x: 1 * x is exact).
inline long double PotenciaSencilla(long double base, const t_exponente& e) {
  if (e.clase == t_exponente::t_clase::cero) return 1;
  if (base == 0 && e.valor > 0) return 0;
  if (e.clase == t_exponente::t_clase::uno) return base;
  if (e.clase == t_exponente::t_clase::real) return Potencia(base, e);
  // BETA of 2: the loop's 1 * (b * b), and 1 * y is y.
  if (e.entero == 2 && !e.negativo) return base * base;
  // Potencia's loop, step for step.
  uint64_t n = e.entero;
  long double resultado = 1, x = base;
  while (n != 0) {
    if (n & 1u) resultado *= x;
    x *= x;
    n >>= 1;
  }
  return e.negativo ? 1 / resultado : resultado;
}

// Terrain costs written by the editor, single-precision values widened.
constexpr float COSTE_SALUD_AGUA = 0.5f, COSTE_RECURSOS_AGUA = 5.0f;
constexpr float COSTE_SALUD_NORMAL = 0.1f, COSTE_RECURSOS_NORMAL = 1.0f;
constexpr float COSTE_SALUD_BOSQUE = 0.3f, COSTE_RECURSOS_BOSQUE = 3.0f;
constexpr float COSTE_SALUD_OBSTACULO = 0.0f, COSTE_RECURSOS_OBSTACULO = 0.0f;

// coste_salud and coste_recursos of a terrain type as the editor stores them.
double CosteSaludTerreno(uint8_t tipo);
double CosteRecursosTerreno(uint8_t tipo);
