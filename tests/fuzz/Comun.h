// What the fuzz targets share: a scratch folder of their own (the run writes its report in the
// current directory), a file written from the input, and a check that stops the fuzzer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Creates the scratch folder and makes it the current directory; once per process.
void PrepararCarpeta();
// Writes `n` bytes to `nombre` in the scratch folder and returns its path.
std::string EscribirEntrada(const std::string& nombre, const uint8_t* datos, std::size_t n);
// Removes every file of the scratch folder.
void VaciarCarpeta();

// Stops the fuzzer with the broken property in the crash report.
[[noreturn]] void Fallo(const char* que);
#define COMPROBAR(cond)        \
  do {                         \
    if (!(cond)) Fallo(#cond); \
  } while (0)
