#include "model/LineaVision.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "model/Numeros.h"
#include "model/Tipos.h"

namespace {

// The height profile read entry by entry, without building the list: the n - 1 intermediate cells
// are dealt to the D levels in a cycle that starts at the middle level and alternates outwards, so
// every level gets n-1 / D cells and the first (n-1) % D places of the cycle, a band of consecutive
// levels around the middle, one more. Listing the levels from the top then gives the profile.
class CursorPerfil {
 public:
  CursorPerfil(int64_t altura_a, int64_t altura_b, int64_t celdas) : altura_a_(altura_a) {
    const int64_t D = altura_a - altura_b;
    base_ = celdas / D;
    const int64_t resto = celdas % D;
    const int64_t j0 = (D - 1) / 2;
    if (resto == 0) {
      banda_min_ = 1;
      banda_max_ = 0;
    } else {
      const int64_t pares = resto / 2, impares = (resto - 1) / 2;
      // Even D steps up first, odd D steps down first.
      banda_min_ = j0 - (D % 2 == 0 ? impares : pares);
      banda_max_ = j0 + (D % 2 == 0 ? pares : impares);
    }
    nivel_ = base_ == 0 ? banda_min_ : 0;
    quedan_ = Celdas(nivel_);
  }

  // The next entry of the profile; the caller reads at most n - 1 of them.
  int32_t Siguiente() {
    const int64_t altura = altura_a_ - nivel_;
    if (--quedan_ <= 0) {
      ++nivel_;
      quedan_ = Celdas(nivel_);
    }
    return static_cast<int32_t>(altura);
  }

 private:
  int64_t Celdas(int64_t nivel) const { return base_ + (nivel >= banda_min_ && nivel <= banda_max_ ? 1 : 0); }

  int64_t altura_a_;
  int64_t base_ = 0;
  int64_t banda_min_ = 0, banda_max_ = 0;
  int64_t nivel_ = 0, quedan_ = 0;
};

// Round of a double position, without the floating-point environment round trip of nearbyintl:
// adding and removing 1.5 * 2^52 leaves the integer that round-to-nearest-even picks, exactly, for
// every |v| below 2^51.
int64_t Redondea(double v) {
  constexpr double kDesplaza = 6755399441055744.0;
  if (!(std::fabs(v) < 2251799813685248.0)) return Round(static_cast<long double>(v));
  return static_cast<int64_t>((v + kDesplaza) - kDesplaza);
}

// One step of the walk: the sum is formed in extended precision and stored as a double.
double Avanza(double f, double paso) {
  return static_cast<double>(static_cast<long double>(f) + static_cast<long double>(paso));
}

int32_t MediaFilaHex(int32_t x) { return static_cast<int32_t>((int64_t(x) - (x & 1)) / 2); }

}  // namespace

bool FilasHexagono(int32_t x, int32_t y, int32_t radio, int32_t columna, int32_t& fila_min, int32_t& fila_max) {
  // Cube coordinates: cz = y - (x - parity) / 2; the hexagon is |dx|, |dz|, |dx + dz| <= radio.
  const int64_t dx = int64_t(columna) - x;
  if (radio < 0 || std::llabs(dx) > radio) return false;
  const int64_t dz_min = std::max<int64_t>(-radio, -radio - dx);
  const int64_t dz_max = std::min<int64_t>(radio, radio - dx);
  const int64_t cz = int64_t(y) - MediaFilaHex(x);
  const int64_t desplazamiento = MediaFilaHex(columna);
  const int64_t lo = cz + dz_min + desplazamiento, hi = cz + dz_max + desplazamiento;
  fila_min = static_cast<int32_t>(std::clamp<int64_t>(lo, INT32_MIN, INT32_MAX));
  fila_max = static_cast<int32_t>(std::clamp<int64_t>(hi, INT32_MIN, INT32_MAX));
  return true;
}

bool EnAlcance(const t_celda& objetivo, const t_celda& observador, int32_t alcance, const t_tablero& tablero,
               int32_t columnas, int32_t filas) {
  if (objetivo.x == observador.x && objetivo.y == observador.y) return true;
  const long double dx = static_cast<long double>(int64_t(objetivo.x) - observador.x);
  const long double dy = static_cast<long double>(int64_t(objetivo.y) - observador.y);
  if (sqrtl(dx * dx + dy * dy) - 1 > static_cast<long double>(alcance) + 1) return false;
  if (alcance < 0) return false;

  // Usually the grid cell at the target's place is the target itself.
  if (objetivo.x >= 0 && objetivo.x < columnas && objetivo.y >= 0 && objetivo.y < filas &&
      DistanciaHex(observador.x, observador.y, objetivo.x, objetivo.y) <= alcance) {
    const t_celda& c = tablero[std::size_t(objetivo.y)][std::size_t(objetivo.x)];
    if (c.x == objetivo.x && c.y == objetivo.y) return true;
  }
  // Otherwise some other cell of the hexagon may carry the target's position.
  const int32_t col_min = static_cast<int32_t>(std::max<int64_t>(0, int64_t(observador.x) - alcance));
  const int32_t col_max =
      static_cast<int32_t>(std::min<int64_t>(int64_t(columnas) - 1, int64_t(observador.x) + alcance));
  for (int32_t i = col_min; i <= col_max; ++i) {
    int32_t f0, f1;
    if (!FilasHexagono(observador.x, observador.y, alcance, i, f0, f1)) continue;
    f0 = std::max(f0, 0);
    f1 = std::min(f1, filas - 1);
    for (int32_t j = f0; j <= f1; ++j) {
      const t_celda& c = tablero[std::size_t(j)][std::size_t(i)];
      if (c.x == objetivo.x && c.y == objetivo.y) return true;
    }
  }
  return false;
}

int32_t PasosLinea(const t_celda& a, const t_celda& b, double& paso_x, double& paso_y) {
  const int64_t dx = int64_t(b.x) - a.x, dy = int64_t(b.y) - a.y;
  const int64_t m = std::max(std::llabs(dx), std::llabs(dy));
  if (m == 0) return 0;
  if (paso_x == 0 && paso_y == 0) {
    paso_x = static_cast<double>(static_cast<long double>(dx) / static_cast<long double>(m));
    paso_y = static_cast<double>(static_cast<long double>(dy) / static_cast<long double>(m));
    // The longer axis moves by exactly one per addition, so b is first reached after m of them.
    // Ends further apart than any grid (records off their place) count as the longest line: the
    // walk leaves the grid long before.
    return static_cast<int32_t>(std::min<int64_t>(m, INT32_MAX));
  }
  // Increments given by the caller: count the additions, giving up after m of them.
  double fx = a.x, fy = a.y;
  int64_t n = 0;
  do {
    fx = Avanza(fx, paso_x);
    fy = Avanza(fy, paso_y);
    ++n;
  } while ((Redondea(fx) != b.x || Redondea(fy) != b.y) && n < m);
  return static_cast<int32_t>(n);
}

void PerfilAlturas(const t_celda& a, const t_celda& b, int32_t n, t_alt_max_VO& perfil) {
  perfil.clear();
  if (n <= 1 || a.altura <= b.altura) return;
  perfil.reserve(std::size_t(n - 1));
  CursorPerfil cursor(a.altura, b.altura, n - 1);
  for (int32_t i = 0; i < n - 1; ++i) perfil.push_back(cursor.Siguiente());
}

namespace {

// Range and cover, the tests before the walk. Sets A (the higher end, the target on equal heights)
// and B; false when the line is already decided as not seeing.
bool Previos(const t_celda& objetivo, const t_celda& observador, const t_tablero& tablero, int32_t max_x, int32_t max_y,
             const t_configuracion& cfg, const t_celda*& A, const t_celda*& B) {
  if (observador.marca == MARCA_ENEMIGO || observador.marca == MARCA_ORIGEN) {
    const int32_t alcance =
        observador.marca == MARCA_ENEMIGO ? cfg.capacidad_adquisicion_enemigos : cfg.capacidad_adquisicion_unidad;
    if (!EnAlcance(objetivo, observador, alcance, tablero, max_x + 1, max_y + 1)) return false;
  }
  if (objetivo.tipo == TIPO_BOSQUE) return false;
  const bool objetivo_arriba = objetivo.altura >= observador.altura;
  A = objetivo_arriba ? &objetivo : &observador;
  B = objetivo_arriba ? &observador : &objetivo;
  return true;
}

// The walk from A to B, cell by cell between them.
bool Recorrido(const t_celda& A, const t_celda& B, const t_tablero& tablero, int32_t max_x, int32_t max_y) {
  double paso_x = 0, paso_y = 0;
  const int32_t n = PasosLinea(A, B, paso_x, paso_y);
  if (n == 1) return true;

  const bool llano = A.altura == B.altura;
  const int64_t altura_a = A.altura, altura_b = B.altura;
  CursorPerfil perfil(altura_a, llano ? altura_a - 1 : altura_b, n > 1 ? n - 1 : 0);

  double fx = Avanza(A.x, paso_x), fy = Avanza(A.y, paso_y);
  int64_t cx = Redondea(fx), cy = Redondea(fy);
  // The walk meets b after n - 1 intermediate cells; the count only guards the profile.
  for (int32_t i = 0; (cx != B.x || cy != B.y) && cx <= max_x && cy <= max_y && cx >= 0 && cy >= 0 && i < n - 1; ++i) {
    const t_celda& C = tablero[std::size_t(cy)][std::size_t(cx)];
    const int64_t h = C.altura;
    if (llano) {
      if ((C.tipo == TIPO_BOSQUE && h >= altura_a) || h >= altura_b + 2) return false;
    } else {
      const int64_t tope = perfil.Siguiente();
      if (h > tope || (C.tipo == TIPO_BOSQUE && h >= tope)) return false;
    }
    fx = Avanza(fx, paso_x);
    fy = Avanza(fy, paso_y);
    cx = Redondea(fx);
    cy = Redondea(fy);
  }
  return true;
}

}  // namespace

bool LineaVision(const t_celda& objetivo, const t_celda& observador, const t_tablero& tablero, int32_t max_x,
                 int32_t max_y, const t_configuracion& cf) {
  const t_celda *A, *B;
  if (!Previos(objetivo, observador, tablero, max_x, max_y, cf, A, B)) return false;
  return Recorrido(*A, *B, tablero, max_x, max_y);
}

t_vision_tablero::t_vision_tablero(const t_tablero& tablero, int32_t max_x, int32_t max_y, int32_t max_pasos,
                                   const t_configuracion& cf)
    : tablero_(tablero), cf_(cf), max_x_(max_x), max_y_(max_y), columnas_(max_x + 1) {
  const int32_t filas = max_y + 1;
  if (max_x < 0 || max_y < 0 || tablero.size() != std::size_t(filas) ||
      std::any_of(tablero.begin(), tablero.end(), [&](const auto& f) { return f.size() != std::size_t(columnas_); }))
    throw std::invalid_argument("t_vision_tablero: las dimensiones no son las del tablero");
  celdas_.resize(std::size_t(filas) * std::size_t(columnas_));
  for (int32_t y = 0; y < filas; ++y)
    for (int32_t x = 0; x < columnas_; ++x) {
      const t_celda& c = tablero[std::size_t(y)][std::size_t(x)];
      const int64_t bosque = c.tipo == TIPO_BOSQUE ? 1 : 0;
      celdas_[std::size_t(y) * std::size_t(columnas_) + std::size_t(x)] = {c.altura + 2 * bosque, c.altura + bosque};
    }

  // One table of rounded offsets per start coordinate, step count m and difference d, as long as
  // it stays small; longer lines take the plain walk.
  inicios_ = std::max(columnas_, filas);
  const auto tam = [&](int64_t m) { return int64_t(inicios_) * (2 * m + 1) * (m - 1); };
  int64_t total = 0;
  max_pasos_ = 0;
  for (int64_t m = 1; m <= std::min<int64_t>({max_pasos, int64_t(inicios_) - 1, kMaxPasosTabla}); ++m) {
    if (total + tam(m) > kMaxBytesTabla) break;
    total += tam(m);
    max_pasos_ = static_cast<int32_t>(m);
  }
  base_.assign(std::size_t(max_pasos_) + 2, 0);
  desplazamientos_.resize(std::size_t(total));
  for (int32_t m = 1; m <= max_pasos_; ++m) {
    base_[std::size_t(m) + 1] = base_[std::size_t(m)] + std::size_t(tam(m));
    for (int32_t s = 0; s < inicios_; ++s)
      for (int32_t d = -m; d <= m; ++d) {
        const double paso = static_cast<double>(static_cast<long double>(d) / static_cast<long double>(m));
        // With m = 1 there are no offsets and the block may still be empty.
        int8_t* o = desplazamientos_.data() + Indice(s, d, m);
        double f = s;
        for (int32_t k = 1; k < m; ++k) {
          f = Avanza(f, paso);
          o[k - 1] = static_cast<int8_t>(Redondea(f) - s);
        }
      }
  }

  // The profiles of the height differences of ordinary maps, as levels below the higher end.
  niveles_.resize(std::size_t(kMaxDesnivelTabla) * std::size_t(max_pasos_ + 1) * std::size_t(max_pasos_ + 1));
  for (int32_t D = 1; D <= kMaxDesnivelTabla; ++D)
    for (int32_t m = 2; m <= max_pasos_; ++m) {
      CursorPerfil perfil(0, -D, m - 1);
      int8_t* nivel = &niveles_[IndiceNiveles(D, m)];
      for (int32_t i = 0; i < m - 1; ++i) nivel[i] = static_cast<int8_t>(-perfil.Siguiente());
    }
}

bool t_vision_tablero::LineaVision(const t_celda& objetivo, const t_celda& observador) const {
  const t_celda *pA, *pB;
  if (!Previos(objetivo, observador, tablero_, max_x_, max_y_, cf_, pA, pB)) return false;
  const t_celda& A = *pA;
  const t_celda& B = *pB;
  const int64_t dx = int64_t(B.x) - A.x, dy = int64_t(B.y) - A.y;
  const int64_t n = std::max(std::llabs(dx), std::llabs(dy));
  if (n <= 1) return true;
  if (n > max_pasos_ || A.x < 0 || A.x > max_x_ || A.y < 0 || A.y > max_y_ || B.x < 0 || B.x > max_x_ || B.y < 0 ||
      B.y > max_y_)
    return Recorrido(A, B, tablero_, max_x_, max_y_);

  // The rounded positions lie between the two ends, so every cell visited is on the grid.
  const int32_t m = static_cast<int32_t>(n);
  const int8_t* ox = &desplazamientos_[Indice(A.x, static_cast<int32_t>(dx), m)];
  const int8_t* oy = &desplazamientos_[Indice(A.y, static_cast<int32_t>(dy), m)];
  const t_celda_vision* origen = &celdas_[std::size_t(A.y) * std::size_t(columnas_) + std::size_t(A.x)];
  const int64_t altura_a = A.altura, altura_b = B.altura;
  if (altura_a == altura_b) {
    const int64_t limite = altura_b + 2;
    for (int32_t i = 0; i < m - 1; ++i)
      if (origen[std::ptrdiff_t(oy[i]) * columnas_ + ox[i]].llano >= limite) return false;
  } else if (altura_a - altura_b <= kMaxDesnivelTabla) {
    const int8_t* nivel = &niveles_[IndiceNiveles(static_cast<int32_t>(altura_a - altura_b), m)];
    for (int32_t i = 0; i < m - 1; ++i)
      if (origen[std::ptrdiff_t(oy[i]) * columnas_ + ox[i]].pendiente > altura_a - nivel[i]) return false;
  } else {
    CursorPerfil perfil(altura_a, altura_b, m - 1);
    for (int32_t i = 0; i < m - 1; ++i)
      if (origen[std::ptrdiff_t(oy[i]) * columnas_ + ox[i]].pendiente > perfil.Siguiente()) return false;
  }
  return true;
}
