// Every reader against the same bad files: empty, one byte, cut records, surplus records, sizes and
// counts out of range, random bytes, foreign text, very long lines, repeated keys. Each file must
// give a defined result or a Spanish error, never a crash, a block sized from a bad value or a
// table written out of bounds (the sanitizer build checks the last one).
//
// A reader is one row of kLectores; a bad file is one entry of the case lists. A new reader (the
// events file, the attack zone template) is one more row: what it does with the file, the
// invariants of its result, and which cases it must refuse.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/comun/Auxiliar.h"
#include "model/Configuracion.h"
#include "model/Escenario.h"
#include "model/Eventos.h"
#include "model/Ini.h"
#include "tests/fiabilidad/LimiteMemoria.h"
#include "model/Mapa.h"
#include "model/PlantillaZona.h"
#include "ants/Soluciones.h"

namespace {

// ---- The bad files ----

enum class t_formato { registros, texto };

struct t_caso {
  std::string nombre;
  std::string bytes;
};

std::string Registro(int32_t x, int32_t y, uint8_t marca = MARCA_NINGUNA, double a = 0, double b = 0, double c = 0) {
  t_celda r;
  std::memset(&r, 0, sizeof r);
  r.x = x;
  r.y = y;
  r.tipo = TIPO_NORMAL;
  r.marca = marca;
  r.letalidad = a;
  r.coste_salud = b;
  r.coste_recursos = c;
  return std::string(BytesDe(r));
}

std::string Celdas(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += Registro(i, 0, static_cast<uint8_t>(i % 5), 1, 2, 3);
  return s;
}

std::string Aleatorios(std::mt19937& g, std::size_t n) {
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(g() & 0xFF);
  return s;
}

// Cases for the 40-byte record files; record 0 is a size (map) or a count (solutions).
std::vector<t_caso> CasosRegistros() {
  std::vector<t_caso> c = {
      {"vacio", ""},
      {"un byte", "\x03"},
      {"un registro a medias", std::string(39, '\x01')},
      {"registro cortado", Registro(3, 2) + Celdas(2) + Registro(9, 9).substr(0, 17)},
      {"registros sobrantes", Registro(2, 1) + Celdas(9)},
      {"tamano 0", Registro(0, 0) + Celdas(3)},
      {"tamano 0 x 5", Registro(0, 5) + Celdas(3)},
      {"tamano negativo", Registro(-1, 3) + Celdas(3)},
      {"tamano INT32_MIN", Registro(INT32_MIN, INT32_MIN) + Celdas(3)},
      {"tamano 4097", Registro(4097, 1) + Celdas(3)},
      {"tamano 2^31-1", Registro(2147483647, 2147483647) + Celdas(3)},
      {"mas de 1048576 celdas", Registro(2048, 1024) + Celdas(3)},
      {"mas celdas que el fichero", Registro(1000, 1000) + Celdas(2)},
      {"solo el registro de tamano", Registro(5, 5)},
      // Solution records: a path length that the file cannot hold, negative, or absurd.
      {"camino mas largo que el fichero", Registro(2, 0) + Registro(1000000, 0) + Celdas(3)},
      {"camino negativo", Registro(2, 0) + Registro(-5, 0) + Celdas(3)},
      {"camino 2^31-1", Registro(1, 0) + Registro(2147483647, 0) + Celdas(2)},
      {"lambda NaN", Registro(1, 0, 0, std::nan("")) + Registro(1, 0, 0, std::nan("")) + Celdas(1)},
      {"muchos registros vacios", Registro(3, 3) + std::string(40 * 5000, '\0')},
  };
  std::mt19937 g(20240521);
  for (int k = 0; k < 48; ++k) c.push_back({"aleatorio " + std::to_string(k), Aleatorios(g, g() % 4000)});
  // Random cells behind a size that the readers accept, so that the cells themselves are read.
  for (int k = 0; k < 16; ++k) {
    const int32_t columnas = 1 + int32_t(g() % 9), filas = 1 + int32_t(g() % 9);
    c.push_back({"cabecera buena y aleatorio " + std::to_string(k),
                 Registro(columnas, filas) + Aleatorios(g, 40 * (g() % 100) + g() % 40)});
  }
  return c;
}

std::vector<t_caso> CasosTexto() {
  std::vector<t_caso> c = {
      {"vacio", ""},
      {"un byte", "["},
      {"linea cortada", "[AlgoritmoKOLV]\r\nALPHA=3\r\nBE"},
      {"claves repetidas", "[AlgoritmoKOLV]\nALPHA=3\nalpha=5\n[algoritmokolv]\nALPHA=7\n"},
      {"secciones sin cerrar", "[Unidad\nCapacidad_Adquisicion=25\n[Enemigos]]\nCapacidad_Adquisicion=9\n"},
      {"tamano 0", "[Unidad]\nCapacidad_Adquisicion=0\nMaxima_Diferencia_Altura_Puede_Atravesar=0\n"},
      {"tamano negativo", "[Unidad]\nCapacidad_Adquisicion=-1\n[Enemigos]\nCapacidad_Adquisicion=-2147483648\n"},
      {"tamano 4097", "[AlgoritmoKOLV]\nALPHA=4097\nBETA=0x1001\n"},
      {"tamano 2^31-1", "[Unidad]\nCapacidad_Adquisicion=2147483647\n[Enemigos]\nCapacidad_Adquisicion=2147483648\n"},
      {"hexadecimal largo", "[AlgoritmoKOLV]\nALPHA=0x123456789\nBETA=0x\n"},
      {"reales absurdos",
       "[AlgoritmoKOLV]\nRHO=1e39\nq0=-1e-60\nPHI=nan\nCTEPOND_EV1_ZVO=inf\nCTEPOND_EV2_ZVO=0x1p3\n"},
      {"no UTF-8", "\xff\xfe[\xc0\xc1Unidad]\n\xf5\x80=\xfe\xff\n[Unidad]\nCapacidad_Adquisicion=\xff\x32\n"},
      {"Windows-1252",
       "[Unidad]\r\nCapacidad_Adquisici\xf3n=5\r\nCapacidad_Adquisicion=25\r\n;Comentario \xe1\xe9\xed\r\n"},
      {"BOM UTF-8", "\xef\xbb\xbf[Unidad]\nCapacidad_Adquisicion=25\n"},
      {"bytes nulos", std::string("[Unidad]\nCapacidad_\0Adquisicion=25\n[AlgoritmoKOLV]\nALPHA=\0"
                                  "3\n",
                                  56)},
      {"solo retornos de carro", "[Unidad]\rCapacidad_Adquisicion=25\r"},
      {"linea muy larga",
       "[AlgoritmoKOLV]\nALPHA=" + std::string(1 << 20, '1') + "\nBETA=" + std::string(1 << 20, ' ') + "7\n"},
      {"clave muy larga",
       "[AlgoritmoKOLV]\n" + std::string(1 << 20, 'K') + "=1\n[" + std::string(1 << 20, 'S') + "]\nq0=0.5\n"},
      {"muchas secciones",
       [] {
         std::string s;
         for (int i = 0; i < 20000; ++i) s += "[S" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\n";
         return s;
       }()},
      {"lineas raras",
       "=\n[]\n]\n[ ]\n= =\n;[Unidad]\nCapacidad_Adquisicion=3\n  [Unidad]  \n  Capacidad_Adquisicion  =  30  \n"},
      // Events files: counts beyond the sections, more events than a byte counts, positions off the map or missing.
      {"eventos 2^31-1",
       "[DATOS_EVENTOS]\nNumero_eventos=2147483647\n[EVENTO_2147483647]\nIteracion=1\nAccion=IE\n"
       "Xactual=1\nYactual=1\n[EVENTO_1]\nIteracion=0\nAccion=DE\nXactual=0\nYactual=0\n"},
      {"eventos negativos",
       "[DATOS_EVENTOS]\nNumero_eventos=-5\n[EVENTO_1]\nIteracion=0\nAccion=IE\nXactual=1\nYactual=1\n"},
      {"eventos sin posiciones", "[DATOS_EVENTOS]\nNumero_eventos=1\n[EVENTO_1]\nIteracion=3\nAccion=ME\n"},
      {"eventos fuera del mapa",
       "[DATOS_EVENTOS]\nNumero_eventos=1\n[EVENTO_1]\nIteracion=3\nAccion=MD\nXactual=1\n"
       "Yactual=1\nXsiguiente=2147483647\nYsiguiente=-2147483648\n"},
      {"300 eventos",
       [] {
         std::string s = "[DATOS_EVENTOS]\nNumero_eventos=300\n";
         for (int i = 1; i <= 300; ++i)
           s += "[EVENTO_" + std::to_string(i) + "]\nIteracion=" + std::to_string(i) +
                "\nAccion=IE\nXactual=1\nYactual=1\n";
         return s;
       }()},
      {"eventos raros",
       "[datos_eventos]\nnumero_eventos=0x3\n[evento_1]\niteracion=0\naccion=ie\n[EVENTO_01]\nIteracion=1\n"
       "Accion=IE\nXactual=0\nYactual=0\n[EVENTO_3]\nIteracion=2\nIteracion=-1\nAccion=DE\nXactual=9\nYactual=9\n"},
  };
  std::mt19937 g(7);
  for (int k = 0; k < 48; ++k) c.push_back({"aleatorio " + std::to_string(k), Aleatorios(g, g() % 3000)});
  // Random bytes among real section and key names, so that the parser gets past the first line.
  const char* trozos[] = {"[Unidad]", "[Enemigos]", "[AlgoritmoKOLV]",       "\n", "\r\n", "=",   ";", "ALPHA",
                          "RHO",      "0x",         "Capacidad_Adquisicion", "-",  "0,5",  "0.5", " ", "\t",
                          "[",        "]"};
  for (int k = 0; k < 32; ++k) {
    std::string s;
    const int n = int(g() % 200);
    for (int i = 0; i < n; ++i)
      s += g() % 4 ? std::string(trozos[g() % std::size(trozos)]) : Aleatorios(g, 1 + g() % 3);
    c.push_back({"trozos " + std::to_string(k), s});
  }
  return c;
}

// ---- The readers ----

// What a reader did with a file: nothing to report, a broken invariant (fallo), or a refusal.
struct t_lectura {
  bool rechazado = false;
  std::string mensaje;
  std::string fallo;
};

struct t_lector {
  const char* nombre;
  t_formato formato;
  // Reads the file of `bytes` bytes; returns a broken invariant of the result, or empty. Throws
  // ErrorES to refuse the file.
  std::function<std::string(const std::string& ruta, const std::string& bytes)> leer;
  // Whether a case must be refused (true), accepted (false), or may be either (nullopt).
  std::function<std::optional<bool>(const std::string& caso)> rechaza;
};

std::string SiNo(bool ok, const std::string& texto) { return ok ? std::string() : texto; }

bool MapaQueSeRechaza(const std::string& caso) {
  static const std::set<std::string> rechazados = {
      "vacio",           "un byte",          "un registro a medias", "tamano 0",      "tamano 0 x 5",
      "tamano negativo", "tamano INT32_MIN", "tamano 4097",          "tamano 2^31-1", "mas de 1048576 celdas"};
  return rechazados.count(caso) > 0;
}

std::optional<bool> RechazoDeMapa(const std::string& caso) {
  if (MapaQueSeRechaza(caso)) return true;
  if (caso.rfind("aleatorio", 0) == 0) return std::nullopt;
  if (caso.rfind("camino", 0) == 0 || caso == "lambda NaN") return std::nullopt;  // counts, not sizes
  return false;
}

// Every case but the empty file starts with a record whose bytes 4 to 15 are not zero (a map's
// size record, this file's records with their terrain, random bytes) or is no whole records.
std::optional<bool> RechazoDeSoluciones(const std::string& caso) {
  if (caso == "vacio") return false;
  if (caso.rfind("aleatorio", 0) == 0) return std::nullopt;
  return true;
}

// The run's reader: the grid, the copies of origin and destination, the enemy list, the tables.
std::string LeerMapaEjecucion(const std::string& ruta, const std::string& bytes) {
  t_escenario e;
  e.enemigos_conocidos = true;
  MarcarExtremosIndefinidos(e);
  LeerMapa(ruta, e);
  const uint64_t registros = bytes.size() / TAM_REGISTRO;
  if (!DimensionesValidas(e.filas, e.columnas)) return "dimensiones fuera de los límites";
  const std::size_t celdas = std::size_t(e.filas) * std::size_t(e.columnas);
  if (e.tablero.size() != std::size_t(e.filas)) return "filas de la rejilla";
  for (const auto& fila : e.tablero)
    if (fila.size() != std::size_t(e.columnas)) return "columnas de la rejilla";
  if (e.zvo.size() != celdas || e.peligro.size() != celdas) return "tablas de la zona o del peligro";
  if (e.num_enemigos != int32_t(e.enemigos.size())) return "cuenta de enemigos";
  if (uint64_t(e.num_enemigos) > registros - 1) return "más enemigos que registros";
  if (e.origen.altura != ALTURA_INDEFINIDA && e.origen.marca != MARCA_ORIGEN) return "origen sin su marca";
  if (e.destino.altura != ALTURA_INDEFINIDA && e.destino.marca != MARCA_DESTINO) return "destino sin su marca";
  // Both readers place every record in the same cell.
  const t_tablero t = LeerTablero(ruta);
  for (std::size_t f = 0; f < t.size(); ++f)
    if (std::memcmp(t[f].data(), e.tablero[f].data(), t[f].size() * TAM_REGISTRO) != 0)
      return "los dos lectores difieren";
  return {};
}

// The editor's reader.
std::string LeerMapaEditor(const std::string& ruta, const std::string& bytes) {
  LectorMapa lector(ruta);
  if (lector.RegistrosCelda() != bytes.size() / TAM_REGISTRO - 1) return "registros de celda contados mal";
  const t_tablero t = LeerTablero(ruta);
  if (!DimensionesValidas(int32_t(t.size()), t.empty() ? 0 : int32_t(t[0].size()))) return "dimensiones";
  for (const auto& fila : t)
    if (fila.size() != t[0].size()) return "rejilla no rectangular";
  // A record read past the end of the grid starts again from its first cell.
  const uint64_t leidos = lector.RegistrosCelda();
  const uint64_t celdas = uint64_t(t.size()) * t[0].size();
  if (leidos > 0) {
    const uint64_t ultimo = leidos - 1;
    const uint64_t sitio = ultimo % celdas;
    const t_celda& c = t[sitio / t[0].size()][sitio % t[0].size()];
    if (std::memcmp(&c, bytes.data() + TAM_REGISTRO * (1 + ultimo), TAM_REGISTRO) != 0)
      return "el último registro no está en su sitio";
  }
  return {};
}

std::string LeerFicheroSoluciones(const std::string& ruta, const std::string& bytes) {
  const t_soluciones_leidas s = LeerSoluciones(ruta);
  const uint64_t registros = bytes.size() / TAM_REGISTRO;
  if (s.frente.num < 0 || std::size_t(s.frente.num) != s.frente.soluciones.size())
    return "num no es el tamaño de la lista";
  if (registros == 0) return SiNo(s.frente.num == 0 && s.lambda == 0, "un fichero vacío da soluciones");
  int32_t anunciadas;
  std::memcpy(&anunciadas, bytes.data(), 4);
  if (s.frente.num > std::max(anunciadas, 0)) return "más soluciones que las anunciadas";
  // Solutions that the file ends before stay empty, so only the cells are bounded by the records.
  if (uint64_t(s.frente.num) > registros - 1) return "más soluciones que registros";
  uint64_t celdas = 0;
  for (const auto& sol : s.frente.soluciones) celdas += sol.camino.size();
  if (celdas > registros - 1) return "más celdas que registros";
  if (!(s.lambda == 0 || (s.lambda >= 0.1 && s.lambda <= 0.9))) return "LAMBDA fuera de 0,1..0,9";
  return {};
}

std::string LeerConfiguracionFichero(const std::string& ruta, const std::string&) {
  const t_configuracion c = LeerFicheroConfiguracion(ruta);
  for (float v :
       {c.RHO, c.q0, c.PHI, c.CTEPOND_N1_RECURSOS, c.CTEPOND_N1_VO, c.CTEPOND_N1_DISTANCIA_OBJ, c.CTEPOND_N2_DANIO,
        c.CTEPOND_N2_VO, c.CTEPOND_N2_DISTANCIA_OBJ, c.CTEPOND_EV1_ZVO, c.CTEPOND_EV2_ZVO})
    if (!std::isfinite(v)) return "un real no finito";
  return {};
}

// The INI reader itself, which the events reader is built on.
std::string LeerIni(const std::string& ruta, const std::string&) {
  const FicheroIni ini = FicheroIni::Cargar(ruta);
  const auto secciones = ini.Secciones();
  std::set<std::string> vistas;
  for (std::string s : secciones) {
    for (char& ch : s)
      if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
    if (!vistas.insert(s).second) return "una sección aparece dos veces";
  }
  for (std::size_t i = 0; i < secciones.size() && i < 50; ++i)
    for (const char* k : {"k", "ALPHA", "Capacidad_Adquisicion", "q0"})
      if (const auto v = ini.Valor(secciones[i], k); v && v->size() > 2047) return "un valor de más de 2047 caracteres";
  return {};
}

// The attack zone template: a map file whose empty form is a template without enemy.
std::string LeerPlantilla(const std::string& ruta, const std::string&) {
  const t_plantilla_zona p = LeerPlantillaZona(ruta);
  const int32_t filas = int32_t(p.celdas.size()), columnas = filas ? int32_t(p.celdas[0].size()) : 0;
  if (filas && !DimensionesValidas(filas, columnas)) return "dimensiones";
  for (const auto& fila : p.celdas)
    if (int32_t(fila.size()) != columnas) return "rejilla no rectangular";
  if (p.fila_enemigo == -1 && p.columna_enemigo == -1) return {};
  // The place where the last enemy record went (a later record may have overwritten that cell).
  return SiNo(p.fila_enemigo >= 0 && p.fila_enemigo < filas && p.columna_enemigo >= 0 && p.columna_enemigo < columnas,
              "el enemigo fuera de la plantilla");
}

std::optional<bool> RechazoDePlantilla(const std::string& caso) {
  // A file without a whole record is an empty template; its enemy is missing, which the window says.
  if (caso == "vacio" || caso == "un byte" || caso == "un registro a medias") return false;
  return RechazoDeMapa(caso);
}

// The events on a 10 x 10 map, applied and undone in order as the replay does.
std::string LeerFicheroEventos(const std::string& ruta, const std::string& bytes) {
  const t_lista_eventos eventos = LeerEventos(ruta, 10, 10);
  // Each event comes from a section of its own: a longer list was sized from a count.
  if (eventos.size() > FicheroIni::DesdeTexto(bytes).Secciones().size()) return "más eventos que secciones";
  t_tablero t = NuevoTablero(10, 10);
  for (const t_evento& e : eventos) {
    if (e.iteracion < -1) return "iteración negativa guardada";
    if (!EventoDentro(e, 10, 10)) return "un evento fuera del mapa";
    if (AplicarEvento(t, e) != EventoValido(e)) return "un evento válido que no se aplica";
  }
  for (auto e = eventos.rbegin(); e != eventos.rend(); ++e)
    if (DeshacerEvento(t, *e) != EventoValido(*e)) return "un evento válido que no se deshace";
  return {};
}

std::optional<bool> RechazoDeEventos(const std::string& caso) {
  if (caso == "eventos sin posiciones" || caso == "eventos fuera del mapa") return true;
  if (caso.rfind("aleatorio", 0) == 0 || caso.rfind("trozos", 0) == 0) return std::nullopt;
  return false;
}

const std::vector<t_lector> kLectores = {
    {"mapa de la ejecución (LeerMapa)", t_formato::registros, LeerMapaEjecucion, RechazoDeMapa},
    {"mapa del editor (LectorMapa, LeerTablero)", t_formato::registros, LeerMapaEditor, RechazoDeMapa},
    {"soluciones (LeerSoluciones)", t_formato::registros, LeerFicheroSoluciones, RechazoDeSoluciones},
    {"configuración (LeerFicheroConfiguracion)", t_formato::texto, LeerConfiguracionFichero,
     [](const std::string&) { return std::optional<bool>(false); }},
    {"INI (FicheroIni)", t_formato::texto, LeerIni, [](const std::string&) { return std::optional<bool>(false); }},
    {"plantilla de zona de ataque (LeerPlantillaZona)", t_formato::registros, LeerPlantilla, RechazoDePlantilla},
    {"eventos (LeerEventos)", t_formato::texto, LeerFicheroEventos, RechazoDeEventos},
};

t_lectura Leer(const t_lector& l, const std::string& ruta, const std::string& bytes) {
  t_lectura r;
  try {
    r.fallo = l.leer(ruta, bytes);
  } catch (const ErrorES& e) {
    r.rechazado = true;
    r.mensaje = e.what();
  } catch (const std::exception& e) { r.fallo = std::string("excepción inesperada: ") + e.what(); }
  if (const std::size_t b = BloqueRechazado()) r.fallo += " bloque de " + std::to_string(b) + " bytes";
  return r;
}

class Matriz : public ::testing::TestWithParam<t_lector> {
 protected:
  DirectorioTemporal dir_;
};

}  // namespace

TEST_P(Matriz, CadaFicheroMaloDaUnResultadoDefinidoOUnMensaje) {
  const t_lector& l = GetParam();
  const std::string ruta = dir_ / "fichero";
  const auto casos = l.formato == t_formato::registros ? CasosRegistros() : CasosTexto();
  for (const t_caso& caso : casos) {
    EscribirBytes(ruta, caso.bytes);
    const t_lectura r = Leer(l, ruta, caso.bytes);
    EXPECT_EQ(r.fallo, "") << l.nombre << ", " << caso.nombre;
    if (r.rechazado) { EXPECT_FALSE(r.mensaje.empty()) << l.nombre << ", " << caso.nombre; }
    if (const auto rechaza = l.rechaza(caso.nombre)) {
      EXPECT_EQ(r.rechazado, *rechaza) << l.nombre << ", " << caso.nombre << ": " << r.mensaje;
      if (r.rechazado && l.formato == t_formato::registros) {
        if (std::string(l.nombre).rfind("soluciones", 0) == 0)
          EXPECT_NE(r.mensaje.find("no es un fichero de soluciones"), std::string::npos)
              << caso.nombre << ": " << r.mensaje;
        else
          EXPECT_EQ(r.mensaje, "El fichero de mapa no es válido") << l.nombre << ", " << caso.nombre;
      }
      if (r.rechazado && l.formato == t_formato::texto) {
        EXPECT_NE(r.mensaje.find("se ha cargado ningún evento"), std::string::npos) << l.nombre << ", " << caso.nombre;
      }
    }
  }
}

TEST_P(Matriz, UnFicheroQueFaltaOEsUnaCarpeta) {
  const t_lector& l = GetParam();
  for (const std::string& ruta : {dir_ / "no-existe", dir_.Ruta()}) {
    const t_lectura r = Leer(l, ruta, "");
    EXPECT_EQ(r.fallo, "") << l.nombre << ", " << ruta;
    if (l.formato == t_formato::registros) {
      // An input/output error naming the file, not a verdict on its content.
      EXPECT_TRUE(r.rechazado) << l.nombre << ", " << ruta;
      EXPECT_NE(r.mensaje, "El fichero de mapa no es válido") << l.nombre << ", " << ruta;
      EXPECT_NE(r.mensaje.find(ruta), std::string::npos) << r.mensaje;
    } else if (std::string(l.nombre).rfind("eventos", 0) == 0) {
      // An events file the user chose and that cannot be read is reported, not taken for a file
      // without events (which would announce "Eventos leidos correctamente").
      EXPECT_TRUE(r.rechazado) << l.nombre << ", " << ruta;
      EXPECT_NE(r.mensaje.find(ruta), std::string::npos) << r.mensaje;
    } else {
      // A missing configuration means the defaults, silently.
      EXPECT_FALSE(r.rechazado) << l.nombre << ", " << ruta << ": " << r.mensaje;
    }
  }
}

TEST_P(Matriz, LoQueNoEsUnFicheroNormalSeRechazaEnElActo) {
  const t_lector& l = GetParam();
  // A FIFO without a writer would block the open for ever, the devices would never end.
  const std::string fifo = dir_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ::alarm(60);
  for (const std::string& ruta :
       {fifo, std::string("/dev/zero"), std::string("/dev/urandom"), std::string("/dev/null")}) {
    const t_lectura r = Leer(l, ruta, "");
    EXPECT_EQ(r.fallo, "") << l.nombre << ", " << ruta;
    EXPECT_TRUE(r.rechazado) << l.nombre << ", " << ruta;
    EXPECT_EQ(r.mensaje, "No se puede abrir el fichero \"" + ruta + "\": no es un fichero normal") << l.nombre;
  }
  ::alarm(0);
}

INSTANTIATE_TEST_SUITE_P(Lectores, Matriz, ::testing::ValuesIn(kLectores),
                         [](const ::testing::TestParamInfo<t_lector>& i) {
                           return "Lector" + std::to_string(i.index);
                         });

// What the conventions fix for some of the cases, beyond "defined".

TEST(MatrizSoluciones, LasCuentasSeCortanALoQueCabeYLoSobranteSeRechaza) {
  DirectorioTemporal dir;
  const std::string f = dir / "s.sol";
  // A set or solution record as a run writes it: the count, then zeros up to LAMBDA.
  auto cuenta = [](int32_t n, double lambda = 0, double fs = 0, double fr = 0) {
    t_celda r;
    std::memset(&r, 0, sizeof r);
    r.x = n;
    r.letalidad = lambda;
    r.coste_salud = fs;
    r.coste_recursos = fr;
    return std::string(BytesDe(r));
  };
  // Two solutions announced, three in the file: not a file that a run wrote.
  EscribirBytes(f, cuenta(2, 0.5) + cuenta(1, 0.5, 7, 8) + Celdas(1) + cuenta(1, 0.5, 9, 10) + Celdas(1) +
                       cuenta(1, 0.5, 11, 12) + Celdas(1));
  EXPECT_THROW(LeerSoluciones(f), ErrorES);
  EscribirBytes(f, cuenta(2, 0.5) + cuenta(1, 0.5, 7, 8) + Celdas(1) + cuenta(1, 0.5, 9, 10) + Celdas(1));
  t_soluciones_leidas s = LeerSoluciones(f);
  ASSERT_EQ(s.frente.num, 2);
  EXPECT_EQ(s.frente.soluciones[1].Fs, 9);
  EXPECT_EQ(s.frente.soluciones[1].Fr, 10);
  EXPECT_EQ(s.lambda, 0.5);

  // 2^31 - 1 solutions announced in a file of four records: three are there.
  EscribirBytes(f, cuenta(2147483647) + cuenta(0) + cuenta(0) + cuenta(0));
  s = LeerSoluciones(f);
  EXPECT_EQ(s.frente.num, 3);
  for (const auto& sol : s.frente.soluciones) EXPECT_TRUE(sol.camino.empty());

  // A path of 10^6 cells in a file that holds two: cut to two.
  EscribirBytes(f, cuenta(1) + cuenta(1000000, 0, 1, 2) + Celdas(2));
  s = LeerSoluciones(f);
  ASSERT_EQ(s.frente.num, 1);
  EXPECT_EQ(s.frente.soluciones[0].camino.size(), 2u);
  EXPECT_EQ(BloqueRechazado(), 0u);

  // Negative counts are no solutions file.
  EscribirBytes(f, cuenta(-4) + Celdas(3));
  EXPECT_THROW(LeerSoluciones(f), ErrorES);
  EscribirBytes(f, cuenta(1) + cuenta(-4) + Celdas(3));
  EXPECT_THROW(LeerSoluciones(f), ErrorES);
}

TEST(MatrizConfiguracion, LaPrimeraClaveGanaYLoIlegibleDaElValorPorDefecto) {
  DirectorioTemporal dir;
  const std::string f = dir / "qtv_VIZI.ini";
  auto leer = [&](const std::string& texto) {
    EscribirBytes(f, texto);
    return LeerFicheroConfiguracion(f);
  };
  EXPECT_EQ(leer("[AlgoritmoKOLV]\nALPHA=3\nalpha=5\n[algoritmokolv]\nALPHA=7\n").ALPHA, 3);
  // A key name in another code page is another key.
  EXPECT_EQ(leer("[Unidad]\r\nCapacidad_Adquisici\xf3n=5\r\nCapacidad_Adquisicion=25\r\n").capacidad_adquisicion_unidad,
            25);
  // Bytes that are no number give the default.
  EXPECT_EQ(leer("[Unidad]\nCapacidad_Adquisicion=\xff\x32\n").capacidad_adquisicion_unidad, 18);
  EXPECT_EQ(leer("[AlgoritmoKOLV]\nRHO=0,3\xba\n").RHO, 0.1f);
  // A value of a million characters is cut to 2047 and is then no number.
  EXPECT_EQ(leer("[AlgoritmoKOLV]\nALPHA=" + std::string(1 << 20, '1') + "\n").ALPHA, 1);
  // Counts kept in 32 bits and taken modulo 256 where the setting is a byte.
  const t_configuracion c = leer(
      "[AlgoritmoKOLV]\nALPHA=4097\nBETA=0xFFFFFFFF\n[Unidad]\nCapacidad_Adquisicion=2147483648\n"
      "Maxima_Diferencia_Altura_Puede_Atravesar=-2147483648\n");
  EXPECT_EQ(c.ALPHA, 1);
  EXPECT_EQ(c.BETA, 255);
  EXPECT_EQ(c.capacidad_adquisicion_unidad, 18);
  EXPECT_EQ(c.maxima_diferencia_altura, INT32_MIN);
  // Reals beyond the float range, infinities and NaN are no numbers either.
  const t_configuracion r = leer("[AlgoritmoKOLV]\nRHO=1e39\nq0=nan\nPHI=inf\nCTEPOND_EV2_ZVO=0x1p3\n");
  EXPECT_EQ(r.RHO, 0.1f);
  EXPECT_EQ(r.q0, 0.4f);
  EXPECT_EQ(r.PHI, 0.1f);
  EXPECT_EQ(r.CTEPOND_EV2_ZVO, 10.0f);
}

TEST(LimiteMemoria, UnBloqueMayorQueElLimiteSeRechazaYSeRecuerda) {
  volatile std::size_t grande = LIMITE_BLOQUE + 1;
  EXPECT_THROW(std::vector<char> v(grande), std::bad_alloc);
  EXPECT_EQ(BloqueRechazado(), LIMITE_BLOQUE + 1);
  EXPECT_EQ(BloqueRechazado(), 0u);
  std::vector<char> justo(LIMITE_BLOQUE);
  EXPECT_EQ(BloqueRechazado(), 0u);
}
