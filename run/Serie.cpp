#include "run/Serie.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

#include "ants/Contexto.h"
#include "ants/SalidaDiferida.h"
#include "model/Fichero.h"
#include "run/Hilos.h"

std::vector<int32_t> SemillasSerie(int32_t a, int32_t b, int32_t d) {
  std::vector<int32_t> semillas;
  if (b < a) return semillas;
  const int64_t n = int64_t(b) - a + 1;
  semillas.reserve(static_cast<std::size_t>(n));
  uint32_t s = static_cast<uint32_t>(a);
  for (int64_t k = 0; k < n; ++k) {
    semillas.push_back(static_cast<int32_t>(s));
    s += static_cast<uint32_t>(d);
  }
  return semillas;
}

std::string EtiquetaPeso(int32_t p) { return p > 50 ? "+s" : p == 50 ? "rs" : "+r"; }

std::string EtiquetaSerie(t_algoritmo algoritmo, const t_textos_serie& t, int32_t semilla) {
  return FilaAlgoritmo(algoritmo).etiqueta_serie(t, semilla);
}

std::string FicheroSerie(const std::string& fichero, const std::string& etiqueta) {
  return CambiarExtension(fichero, etiqueta);
}

int64_t NumeroEjecucionesSerie(int32_t a, int32_t b) { return b < a ? 0 : int64_t(b) - a + 1; }

int32_t SemillaSerie(int32_t a, int32_t d, int64_t k) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(uint64_t(k)) * static_cast<uint32_t>(d));
}

namespace {

// One run of a parallel series: what it computed, kept until the runs before it are out.
struct t_hueco {
  t_parametros_ejecucion p;
  t_salida_diferida salida;
  t_legado legado;
  int32_t resultado = 0;
  bool listo = false;
  bool sin_empezar = false;  // the series was cancelled before this run could start
  bool detenida = false;
  std::exception_ptr error;
};

t_resultado_serie SerieSecuencial(t_algoritmo a, const t_configuracion& c, const t_legado& antes, int64_t total,
                                  const std::function<t_parametros_ejecucion(int64_t)>& parametros, IMensajes& mensajes,
                                  const t_avisos_serie& avisos) {
  t_resultado_serie r;
  r.legado = antes;
  for (int64_t k = 0; k < total; ++k) {
    if (avisos.seguir && !avisos.seguir()) {
      r.cancelada = true;
      break;
    }
    t_ejecucion x(a, c, r.legado, mensajes);
    x.Contexto().continuar = [&](int32_t it) {
      if (avisos.iteracion) avisos.iteracion(k, it);
      return !avisos.seguir || avisos.seguir();
    };
    try {
      const t_parametros_ejecucion p = parametros(k);
      r.iniciadas = k + 1;
      int32_t n = x.Ejecutar(p);
      r.legado = x.Legado();
      if (x.Detenida()) n = 0;
      r.terminadas = k + 1;
      r.ultimo_resultado = n;
      if (x.Detenida()) {
        r.cancelada = true;
        break;
      }
      if (avisos.terminada) avisos.terminada(k, p, n);
    } catch (...) {
      r.legado = x.Legado();
      r.error = std::current_exception();
      break;
    }
  }
  return r;
}

// Runs k computes on a thread of the pool from the series' own legacy, with its output kept in h.
void CorrerEnHueco(t_algoritmo a, const t_configuracion& c, const t_legado& antes, t_hueco& h,
                   const std::function<bool(int32_t)>& continuar) {
  t_ejecucion x(a, c, antes, h.salida);
  x.Contexto().salida = &h.salida;
  x.Contexto().continuar = continuar;
  try {
    h.resultado = x.Ejecutar(h.p);
  } catch (...) { h.error = std::current_exception(); }
  h.detenida = x.Detenida();
  h.legado = x.Legado();
}

// Puts out run k's messages and files and says how it ended; false when the series ends with it.
bool VaciarHueco(int64_t k, t_hueco& h, IMensajes& mensajes, const t_avisos_serie& avisos, t_resultado_serie& r) {
  r.iniciadas = k + 1;
  r.legado = h.legado;
  // What the run showed and wrote before it failed or stopped happened, in a series on one
  // thread, before the series ended there.
  try {
    h.salida.Reproducir(mensajes);
  } catch (...) {
    if (!h.error) h.error = std::current_exception();
  }
  if (h.error) {
    r.error = h.error;
    return false;
  }
  r.terminadas = k + 1;
  r.ultimo_resultado = h.detenida ? 0 : h.resultado;
  if (h.detenida) {
    r.cancelada = true;
    return false;
  }
  if (!avisos.terminada) return true;
  try {
    avisos.terminada(k, h.p, r.ultimo_resultado);
  } catch (...) {
    r.error = std::current_exception();
    return false;
  }
  return true;
}

// A series on several threads: runs compute on the pool, each from the series' own legacy (a driver
// stores the same parameters on every run, so what a run leaves does not hang on the run before),
// and come out on the calling thread in seed order.
class t_serie_paralela {
 public:
  t_serie_paralela(t_algoritmo a, const t_configuracion& c, const t_legado& antes,
                   const std::function<t_parametros_ejecucion(int64_t)>& parametros, int32_t hilos,
                   const t_avisos_serie& avisos)
      : a_(a), c_(c), antes_(antes), parametros_(parametros), avisos_(avisos), ventana_(2 * int64_t(hilos)) {}

  t_resultado_serie Ejecutar(int64_t total, int32_t hilos, IMensajes& mensajes) {
    t_reparto reparto(std::size_t(total), hilos, [this](std::size_t i) { return Calcular(int64_t(i)); });
    t_resultado_serie r;
    r.legado = antes_;
    for (int64_t k = 0; k < total; ++k) {
      const std::unique_ptr<t_hueco> h = Esperar(k);
      if (h->sin_empezar) {
        r.cancelada = true;
        break;
      }
      if (!VaciarHueco(k, *h, mensajes, avisos_, r)) break;
    }
    {
      std::lock_guard<std::mutex> l(m_);
      parar_ = true;
    }
    abandonar_.store(true);
    hay_sitio_.notify_all();
    reparto.Esperar();
    return r;
  }

 private:
  // Run k on a thread of the pool, once the runs before it leave room; false once the series ends.
  bool Calcular(int64_t k) {
    t_hueco* h;
    {
      std::unique_lock<std::mutex> l(m_);
      // Runs finish out of order; only so many may wait for the ones before them.
      hay_sitio_.wait(l, [&] { return parar_ || k < vaciadas_ + ventana_; });
      if (parar_) return false;
      h = (huecos_[k] = std::make_unique<t_hueco>()).get();
    }
    h->legado = antes_;
    if (avisos_.seguir && !avisos_.seguir()) {
      h->sin_empezar = true;
    } else {
      try {
        h->p = parametros_(k);
        CorrerEnHueco(a_, c_, antes_, *h,
                      [this](int32_t) { return !abandonar_.load() && (!avisos_.seguir || avisos_.seguir()); });
      } catch (...) { h->error = std::current_exception(); }
    }
    {
      std::lock_guard<std::mutex> l(m_);
      h->listo = true;
    }
    hay_listo_.notify_all();
    return true;
  }

  // Run k, once it is done; its place is free for another.
  std::unique_ptr<t_hueco> Esperar(int64_t k) {
    std::unique_ptr<t_hueco> h;
    {
      std::unique_lock<std::mutex> l(m_);
      hay_listo_.wait(l, [&] {
        auto it = huecos_.find(k);
        return it != huecos_.end() && it->second->listo;
      });
      auto it = huecos_.find(k);
      h = std::move(it->second);
      huecos_.erase(it);
      vaciadas_ = k + 1;
    }
    hay_sitio_.notify_all();
    return h;
  }

  const t_algoritmo a_;
  const t_configuracion& c_;
  const t_legado& antes_;
  const std::function<t_parametros_ejecucion(int64_t)>& parametros_;
  const t_avisos_serie& avisos_;
  const int64_t ventana_;
  std::mutex m_;
  std::condition_variable hay_sitio_, hay_listo_;
  std::map<int64_t, std::unique_ptr<t_hueco>> huecos_;
  int64_t vaciadas_ = 0;  // runs whose output is out
  bool parar_ = false;
  std::atomic<bool> abandonar_{false};
};

}  // namespace

t_resultado_serie EjecutarSerie(t_algoritmo a, const t_configuracion& c, const t_legado& antes, int64_t total,
                                const std::function<t_parametros_ejecucion(int64_t)>& parametros, int32_t hilos,
                                IMensajes& mensajes, const t_avisos_serie& avisos) {
  hilos = HilosEfectivos(hilos);
  if (total <= 0) return {0, 0, 0, false, nullptr, antes};
  if (hilos == 1 || total == 1) return SerieSecuencial(a, c, antes, total, parametros, mensajes, avisos);
  if (int64_t(hilos) > total) hilos = static_cast<int32_t>(total);
  return t_serie_paralela(a, c, antes, parametros, hilos, avisos).Ejecutar(total, hilos, mensajes);
}
