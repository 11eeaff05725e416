#include "run/Serie.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "model/Fichero.h"
#include "colony/KOLV.h"
#include "colony4/KOLV4.h"
#include "ants/SalidaDiferida.h"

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

// Marks the result values that a run of a parallel series leaves as it found them: such a run
// starts from the state before the series, while in a series run one after another it would find
// what the run before left there. No computation yields this NaN.
constexpr uint64_t BITS_SIN_ESCRIBIR = 0x7ff8'5e1e'c0de'0001ull;

double SinEscribir() { return std::bit_cast<double>(BITS_SIN_ESCRIBIR); }
bool EsSinEscribir(double v) { return std::bit_cast<uint64_t>(v) == BITS_SIN_ESCRIBIR; }

double* ResultadosDe(t_estado_KOLV& st, int i) {
  double* const r[] = {&st.elegida_Fr, &st.elegida_Fs, &st.min_r_Fr, &st.min_r_Fs,
                       &st.min_s_Fr,   &st.min_s_Fs,   &st.media_Fr, &st.media_Fs};
  return r[i];
}
constexpr int NUM_RESULTADOS = 8;

void MarcarSinEscribir(t_estado_KOLV& st) {
  for (int i = 0; i < NUM_RESULTADOS; ++i) *ResultadosDe(st, i) = SinEscribir();
  st.mejor_mono.Fs = SinEscribir();
}

// `antes` is the state the previous run left; `st`, the state this run left after starting from
// the state before the series. What the run did not write comes from `antes`.
void Heredar(t_estado_KOLV& st, t_estado_KOLV& antes) {
  for (int i = 0; i < NUM_RESULTADOS; ++i)
    if (EsSinEscribir(*ResultadosDe(st, i))) *ResultadosDe(st, i) = *ResultadosDe(antes, i);
  // monoKOLV replaces its best path whole, or leaves the one it found (only its cost is reset).
  if (EsSinEscribir(st.mejor_mono.Fs)) {
    const double fr = st.mejor_mono.Fr;
    st.mejor_mono = antes.mejor_mono;
    st.mejor_mono.Fr = fr;
  }
}

struct t_hueco {
  t_parametros_ejecucion p;
  std::unique_ptr<t_estado_KOLV> st;
  std::unique_ptr<t_estado_KOLV4> st4;
  t_salida_diferida salida;
  int32_t resultado = 0;
  bool listo = false;
  bool sin_empezar = false;  // the series was cancelled before this run could start
  bool detenida = false;
  std::exception_ptr error;
};

t_resultado_serie SerieSecuencial(t_algoritmo a, int64_t total,
                                  const std::function<t_parametros_ejecucion(int64_t)>& parametros, IMensajes& mensajes,
                                  const t_avisos_serie& avisos) {
  t_resultado_serie r;
  // Both units' contexts, as a series leaves both as it found them.
  t_contexto_ejecucion* const contextos[] = {&EstadoKOLV(), &EstadoKOLV4()};
  std::function<bool(int32_t)> antes[2];
  int64_t actual = 0;
  auto continuar = [&](int32_t it) {
    if (avisos.iteracion) avisos.iteracion(actual, it);
    return !avisos.seguir || avisos.seguir();
  };
  for (int u = 0; u < 2; ++u) {
    antes[u] = contextos[u]->continuar;
    contextos[u]->continuar = continuar;
  }
  try {
    for (int64_t k = 0; k < total; ++k) {
      if (avisos.seguir && !avisos.seguir()) {
        r.cancelada = true;
        break;
      }
      actual = k;
      const t_parametros_ejecucion p = parametros(k);
      r.iniciadas = k + 1;
      for (t_contexto_ejecucion* c : contextos) c->detenida = false;
      int32_t n = EjecutarAlgoritmo(a, p, mensajes);
      const bool detenida = contextos[0]->detenida || contextos[1]->detenida;
      if (detenida) n = 0;
      r.terminadas = k + 1;
      r.ultimo_resultado = n;
      if (detenida) {
        r.cancelada = true;
        break;
      }
      if (avisos.terminada) avisos.terminada(k, p, n);
    }
  } catch (...) { r.error = std::current_exception(); }
  for (int u = 0; u < 2; ++u) {
    contextos[u]->continuar = antes[u];
    contextos[u]->detenida = false;
  }
  return r;
}

}  // namespace

t_resultado_serie EjecutarSerie(t_algoritmo a, int64_t total,
                                const std::function<t_parametros_ejecucion(int64_t)>& parametros, int32_t hilos,
                                IMensajes& mensajes, const t_avisos_serie& avisos) {
  if (hilos <= 0) hilos = static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
  if (total <= 0) return {};
  if (hilos == 1 || total == 1) return SerieSecuencial(a, total, parametros, mensajes, avisos);
  if (int64_t(hilos) > total) hilos = static_cast<int32_t>(total);

  const bool de_kolv4 = a == t_algoritmo::KOLV4;
  t_estado_KOLV& global = EstadoKOLV();
  t_estado_KOLV4& global4 = EstadoKOLV4();
  // Every run starts from the state before the series: a run sets the same variables as the run
  // before it (the same driver), and the result values it may leave alone are marked.
  t_estado_KOLV inicial;
  t_estado_KOLV4 inicial4;
  if (de_kolv4) {
    inicial4 = global4;
  } else {
    inicial = global;
    MarcarSinEscribir(inicial);
  }

  std::mutex m;
  std::condition_variable hay_sitio, hay_listo;
  std::map<int64_t, std::unique_ptr<t_hueco>> huecos;
  int64_t siguiente = 0;  // next run to start
  int64_t vaciadas = 0;   // runs whose output is out
  bool parar = false;
  std::atomic<bool> abandonar{false};
  // Runs finish out of order; only so many may wait for the ones before them.
  const int64_t ventana = 2 * int64_t(hilos);

  auto trabajador = [&] {
    for (;;) {
      t_hueco* h;
      int64_t k;
      {
        std::unique_lock<std::mutex> l(m);
        hay_sitio.wait(l, [&] { return parar || siguiente >= total || siguiente < vaciadas + ventana; });
        if (parar || siguiente >= total) return;
        k = siguiente++;
        auto nuevo = std::make_unique<t_hueco>();
        h = nuevo.get();
        huecos[k] = std::move(nuevo);
      }
      try {
        if (avisos.seguir && !avisos.seguir()) {
          h->sin_empezar = true;
        } else {
          h->p = parametros(k);
          auto continuar = [&](int32_t) { return !abandonar.load() && (!avisos.seguir || avisos.seguir()); };
          if (de_kolv4)
            h->st4 = std::make_unique<t_estado_KOLV4>(inicial4);
          else
            h->st = std::make_unique<t_estado_KOLV>(inicial);
          t_contexto_ejecucion& c = de_kolv4 ? static_cast<t_contexto_ejecucion&>(*h->st4) : *h->st;
          c.mensajes = &h->salida;
          c.salida = &h->salida;
          c.continuar = continuar;
          c.detenida = false;
          t_estado_KOLV& st = de_kolv4 ? inicial : *h->st;
          t_estado_KOLV4& st4 = de_kolv4 ? *h->st4 : inicial4;
          // Only the state of the run's unit is touched; the other one stays as it is.
          h->resultado = EjecutarAlgoritmo(a, h->p, st, st4);
          h->detenida = c.detenida;
        }
      } catch (...) { h->error = std::current_exception(); }
      {
        std::lock_guard<std::mutex> l(m);
        h->listo = true;
      }
      hay_listo.notify_all();
    }
  };

  std::vector<std::thread> trabajadores;
  trabajadores.reserve(std::size_t(hilos));
  for (int32_t i = 0; i < hilos; ++i) trabajadores.emplace_back(trabajador);

  t_resultado_serie r;
  std::unique_ptr<t_hueco> ultimo;  // the last run that counts, for the state it leaves
  for (int64_t k = 0; k < total; ++k) {
    std::unique_ptr<t_hueco> h;
    {
      std::unique_lock<std::mutex> l(m);
      hay_listo.wait(l, [&] {
        auto it = huecos.find(k);
        return it != huecos.end() && it->second->listo;
      });
      auto it = huecos.find(k);
      h = std::move(it->second);
      huecos.erase(it);
      vaciadas = k + 1;
    }
    hay_sitio.notify_all();
    if (h->sin_empezar) {
      r.cancelada = true;
      break;
    }
    r.iniciadas = k + 1;
    // What the run showed and wrote before it failed or stopped happened, in a series on one
    // thread, before the series ended there.
    bool fin = false;
    try {
      h->salida.Reproducir(mensajes);
    } catch (...) {
      if (!h->error) h->error = std::current_exception();
    }
    if (h->error) {
      r.error = h->error;
      fin = true;
    } else {
      const int32_t n = h->detenida ? 0 : h->resultado;
      r.terminadas = k + 1;
      r.ultimo_resultado = n;
      if (h->detenida) {
        r.cancelada = true;
        fin = true;
      } else if (avisos.terminada) {
        try {
          avisos.terminada(k, h->p, n);
        } catch (...) {
          r.error = std::current_exception();
          fin = true;
        }
      }
    }
    if (!de_kolv4 && h->st) {
      if (ultimo && ultimo->st)
        Heredar(*h->st, *ultimo->st);
      else
        Heredar(*h->st, global);
    }
    if (h->st || h->st4) ultimo = std::move(h);
    if (fin) break;
  }
  {
    std::lock_guard<std::mutex> l(m);
    parar = true;
  }
  abandonar.store(true);
  hay_sitio.notify_all();
  for (std::thread& t : trabajadores) t.join();

  if (ultimo) {
    // The process-wide state ends as the last run that counted left it, in the context of a run
    // of the calling thread (the KOLV state's messages are set for either unit, as by
    // EjecutarAlgoritmo).
    t_contexto_ejecucion& c = de_kolv4 ? static_cast<t_contexto_ejecucion&>(global4) : global;
    auto continuar = c.continuar;
    if (de_kolv4)
      global4 = *ultimo->st4;
    else
      global = *ultimo->st;
    c.continuar = continuar;
    c.salida = nullptr;
    c.detenida = false;
    c.mensajes = &mensajes;
    global.mensajes = &mensajes;
  }
  return r;
}
