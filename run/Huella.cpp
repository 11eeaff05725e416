/*
 * Computes SHA-256 through OpenSSL's digest interface. Both functions feed a t_contexto and then
 * take its hex text, one from memory and the other in blocks from a file. A failing digest call
 * throws ErrorES.
 */
#include "run/Huella.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "model/Fichero.h"

namespace {

struct t_contexto {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
  t_contexto() {
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) throw ErrorES("No se puede calcular SHA-256");
  }
  void Anadir(const void* d, std::size_t n) {
    if (EVP_DigestUpdate(ctx.get(), d, n) != 1) throw ErrorES("No se puede calcular SHA-256");
  }
  // Finalising ends the digest, so call it once, after the last Anadir.
  std::string Hex() {
    unsigned char h[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_DigestFinal_ex(ctx.get(), h, &n) != 1) throw ErrorES("No se puede calcular SHA-256");
    static const char* const kHex = "0123456789abcdef";
    std::string s;
    for (unsigned int i = 0; i < n; ++i) {
      // High half of the byte first: 0xAF gives "af", and the 32 bytes give 64 characters.
      s += kHex[h[i] >> 4];
      s += kHex[h[i] & 15];
    }
    return s;
  }
};

}  // namespace

std::string Sha256(std::string_view datos) {
  t_contexto c;
  c.Anadir(datos.data(), datos.size());
  return c.Hex();
}

std::string Sha256Fichero(const std::string& ruta) {
  // Only regular files: a device never ends and a FIFO blocks.
  std::unique_ptr<std::FILE, decltype(&std::fclose)> f(AbrirFicheroNormal(ruta), &std::fclose);
  if (!f) throw ErrorES("No se puede leer el fichero \"" + ruta + "\": " + MotivoErrno(errno));
  t_contexto c;
  // Read in blocks of 64 KiB, so memory use does not grow with the file.
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) c.Anadir(buf, n);
  // fread returns 0 both at the end and on an error; without this test a partly read file would
  // yield the hash of its beginning.
  if (std::ferror(f.get())) throw ErrorES("No se puede leer el fichero \"" + ruta + "\"");
  return c.Hex();
}
