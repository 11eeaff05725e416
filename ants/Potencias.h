// Powers that the choice rules take, each remembered by its base's bits and its exponent: the
// rules raise the same pheromone and heuristic values to the same few exponents step after step,
// and expl/logl dominate a run. Potencia is a pure function of its two arguments, so handing back
// a power taken earlier for the same bits gives exactly the value the rule would compute. Two
// levels: each table entry remembers the last power taken for it (beside the walk's other data,
// in pages allocated when a walk first reaches them), and one cache shared by every table keeps
// powers by value, so that a value that several entries or tables reach is raised once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#include "ants/PesosRecordados.h"
#include "model/Numeros.h"
#include "model/Paginas.h"

// The last power taken for each entry of one move table.
class t_memo_entradas {
 public:
  struct t_entrada {
    long double valor = 0;
    uint64_t bits = 0;
    uint32_t id = 0;  // exponent key; 0: empty
  };
  static constexpr std::size_t ENTRADAS_PAGINA = 512;  // 16 KB
  // Room for a table of `entradas` entries, empty (zero bits); the pages come when touched.
  void Reservar(std::size_t entradas) { paginas_.Reservar(t_paginas_lineales<ENTRADAS_PAGINA>(entradas)); }
  void Liberar() { paginas_.Liberar(); }
  bool Reservado(std::size_t entradas) const { return paginas_.Forma().Unidades() == entradas; }
  // Only on a memo reserved for the table i belongs to.
  t_entrada& En(std::size_t i) {
    paginas_.Asegurar(paginas_.Forma().Pagina(i), [](std::size_t) {});
    return *paginas_.Unidad(i);
  }
  std::size_t Paginas() const { return paginas_.Hechas(); }

 private:
  t_paginado_suelto<t_entrada, ENTRADAS_PAGINA> paginas_;
};

class t_cache_potencias {
 public:
  // An exponent of the cache: Potencia's tests made once, and its part of the key.
  struct t_clave {
    t_exponente e;
    uint32_t id = 0;
  };

  // The key of an exponent, registered on first sight. A rule asks for the same two to four
  // exponents at every step: those are found among the last ones asked for.
  t_clave Exponente(long double exponente) {
    for (const t_clave& r : recientes_)
      if (MismosBits(r.e.valor, exponente)) return r;
    const t_clave c = Registrar(exponente);
    recientes_[proximo_] = c;
    proximo_ = (proximo_ + 1) % NUM_RECIENTES;
    return c;
  }

  // Potencia(base, x.e) for entry i of the table whose memo is `memo`. Always inlined: the rules'
  // loops are slower by a sixth when it is not.
  [[gnu::always_inline]] long double Valor(t_memo_entradas& memo, std::size_t i, const t_clave& x, double base) {
    if (!Memorizable(x)) return PotenciaSencilla(base, x.e);
    if (base == 0) return PotenciaSencilla(base, x.e);
    uint64_t bits;
    std::memcpy(&bits, &base, sizeof bits);
    t_memo_entradas::t_entrada& f = memo.En(i);
    if (f.id == x.id && f.bits == bits) return f.valor;
    f.valor = Compartida(x, bits, base);
    f.bits = bits;
    f.id = x.id;
    return f.valor;
  }

  // The power that entry i's memo holds for this base and exponent, if it holds it.
  bool Recordada(t_memo_entradas& memo, std::size_t i, const t_clave& x, double base, long double& v) {
    // A square root costs less than the lookup.
    if (!Memorizable(x) || x.e.mitad) return false;
    uint64_t bits;
    std::memcpy(&bits, &base, sizeof bits);
    const t_memo_entradas::t_entrada& f = memo.En(i);
    if (f.id != x.id || f.bits != bits) return false;
    v = f.valor;
    return true;
  }

  // Potencia(base, x.e), through the shared level only.
  [[gnu::always_inline]] long double Valor(const t_clave& x, double base) {
    if (!Memorizable(x) || base == 0) return PotenciaSencilla(base, x.e);
    uint64_t bits;
    std::memcpy(&bits, &base, sizeof bits);
    return Compartida(x, bits, base);
  }

  // Forgets every power and exponent and gives back the storage; keys handed out before are
  // void.
  void Liberar() {
    e_ = std::vector<t_entrada>();
    exponentes_ = std::vector<t_clave>();
    lugar_exponente_ = std::vector<uint32_t>();
    for (t_clave& r : recientes_) r = t_clave{};
    proximo_ = 0;
  }

 private:
  // Only real exponents: a whole one (BETA of 2: one multiplication) costs less than a lookup.
  static bool Memorizable(const t_clave& x) { return x.id != 0 && x.e.clase == t_exponente::t_clase::real; }
  t_clave Registrar(long double exponente) {
    if (lugar_exponente_.empty()) {
      lugar_exponente_.assign(LUGARES_EXPONENTE, 0);
      exponentes_.reserve(MAX_EXPONENTES);
    }
    uint64_t h = HashExponente(exponente);
    for (;; ++h) {
      uint32_t& id = lugar_exponente_[h & (LUGARES_EXPONENTE - 1)];
      if (id == 0) break;
      if (MismosBits(exponentes_[id - 1].e.valor, exponente)) return exponentes_[id - 1];
    }
    // Past this many exponents (never in a run) the powers are taken without the cache: keys
    // handed out stay valid for the cache's whole life.
    if (exponentes_.size() >= MAX_EXPONENTES) return {t_exponente(exponente), 0};
    exponentes_.push_back({t_exponente(exponente), uint32_t(exponentes_.size() + 1)});
    lugar_exponente_[h & (LUGARES_EXPONENTE - 1)] = exponentes_.back().id;
    return exponentes_.back();
  }

  using t_entrada = t_memo_entradas::t_entrada;
  // Out of line: it keeps Valor small enough to be inlined into the rules.
  [[gnu::noinline]] long double Compartida(const t_clave& x, uint64_t bits, double base) {
    if (e_.empty()) e_.assign(ENTRADAS, t_entrada{});
    t_entrada& c = e_[Lugar(bits, x.id)];
    if (c.id == x.id && c.bits == bits) return c.valor;
    c.bits = bits;
    c.id = x.id;
    c.valor = Potencia(base, x.e);
    return c.valor;
  }
  // 256 KB, allocated at the first power: small enough to stay in the processor's cache, which
  // matters more than keeping every value (a larger table made runs slower). A new value takes
  // the place of the one it collides with.
  static constexpr std::size_t ENTRADAS = std::size_t(1) << 13;
  static constexpr std::size_t MAX_EXPONENTES = 1024;
  static constexpr std::size_t LUGARES_EXPONENTE = 4096;

  // The exponents are told apart by the ten bytes of the x87 format (a 64-bit mantissa in the first
  // eight, sign and exponent in the next two); the rest is padding, whose bits are not defined.
  static_assert(std::numeric_limits<long double>::radix == 2 && std::numeric_limits<long double>::digits == 64 &&
                    std::numeric_limits<long double>::max_exponent == 16384 && sizeof(long double) >= 10,
                "the power cache reads long double as the x87 80-bit format");
  static bool MismosBits(long double a, long double b) {
    uint64_t ma, mb;
    uint16_t xa, xb;
    std::memcpy(&ma, &a, 8);
    std::memcpy(&mb, &b, 8);
    std::memcpy(&xa, reinterpret_cast<const char*>(&a) + 8, 2);
    std::memcpy(&xb, reinterpret_cast<const char*>(&b) + 8, 2);
    return ma == mb && xa == xb;
  }
  static uint64_t HashExponente(long double e) {
    uint64_t m = 0;
    uint16_t x = 0;
    std::memcpy(&m, &e, 8);
    std::memcpy(&x, reinterpret_cast<const char*>(&e) + 8, 2);
    const uint64_t h = (m ^ (uint64_t(x) << 48)) * 0x9E3779B97F4A7C15ULL;
    return h >> 40;
  }
  std::size_t Lugar(uint64_t bits, uint32_t id) const {
    // Every bit of the key reaches the low bits: values that share their low mantissa bits (round
    // numbers, multiples of one step) must not share a place.
    uint64_t h = bits + uint64_t(id) * 0x9E3779B97F4A7C15ULL;
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ULL;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBULL;
    h ^= h >> 31;
    return std::size_t(h & (e_.size() - 1));
  }

  std::vector<t_entrada> e_;
  std::vector<t_clave> exponentes_;        // by id - 1
  std::vector<uint32_t> lugar_exponente_;  // ids by hash of the exponent's bits
  static constexpr std::size_t NUM_RECIENTES = 4;
  // A default key is exponent 0, right for it whatever its id.
  t_clave recientes_[NUM_RECIENTES];
  std::size_t proximo_ = 0;
};

// How a rule takes one of its powers during a walk, chosen once per ant from its exponent: the
// default exponents 1 and 2 need neither the memo nor Potencia's tests, one of which is a branch
// per candidate that the rules' loops pay for.
enum class t_forma_potencia : uint8_t { memo, uno, cuadrado };
inline t_forma_potencia FormaPotencia(const t_cache_potencias::t_clave& x) {
  if (x.e.clase == t_exponente::t_clase::uno) return t_forma_potencia::uno;
  if (x.e.clase == t_exponente::t_clase::entero && x.e.entero == 2 && !x.e.negativo) return t_forma_potencia::cuadrado;
  return t_forma_potencia::memo;
}

// c.Valor(memo, i, x, base), the same bits, for an x whose form is F.
template <t_forma_potencia F>
[[gnu::always_inline]] inline long double Factor(t_cache_potencias& c, t_memo_entradas& memo, std::size_t i,
                                                 const t_cache_potencias::t_clave& x, double base) {
  // PotenciaSencilla's values for these exponents: a zero base gives +0 (adding +0 turns -0 into +0
  // and leaves every other value as it is, without a branch), its square is +0 anyway.
  if constexpr (F == t_forma_potencia::uno)
    return static_cast<long double>(base) + 0.0L;
  else if constexpr (F == t_forma_potencia::cuadrado)
    return static_cast<long double>(base) * static_cast<long double>(base);
  else
    return c.Valor(memo, i, x, base);
}

// f(std::integral_constant<t_forma_potencia, forma>{}): a rule's loop made for each form.
template <class F>
[[gnu::always_inline]] inline decltype(auto) ConForma(t_forma_potencia forma, F&& f) {
  using t_f = t_forma_potencia;
  switch (forma) {
    case t_f::uno: return f(std::integral_constant<t_f, t_f::uno>{});
    case t_f::cuadrado: return f(std::integral_constant<t_f, t_f::cuadrado>{});
    default: return f(std::integral_constant<t_f, t_f::memo>{});
  }
}

// The powers of unit KOLV's four move tables: one memo per table, one shared cache; and the
// "RT" rule's approximate weight of each move, from its four values.
struct t_potencias {
  t_cache_potencias cache;
  t_memo_entradas feromona_r, feromona_s, heuristica_r, heuristica_s;
  t_pesos_recordados<4> pesos_rt;
  void Reservar(std::size_t entradas) {
    feromona_r.Reservar(entradas);
    feromona_s.Reservar(entradas);
    heuristica_r.Reservar(entradas);
    heuristica_s.Reservar(entradas);
    pesos_rt.Reservar(entradas / 9);
  }
  void Liberar() {
    cache.Liberar();
    feromona_r.Liberar();
    feromona_s.Liberar();
    heuristica_r.Liberar();
    heuristica_s.Liberar();
    pesos_rt.Liberar();
  }
};
