// The one kind of error that the user is told about and can fix: a bad option, a file that cannot
// be read or written, a fault of a campaign file, a map the exact search cannot treat. Its text is
// the Spanish sentence shown, and a program ends with ESTADO_ERROR_USUARIO. Every such error derives
// from ErrorUsuario, so a program catches it in one place.
#pragma once

#include <stdexcept>

inline constexpr int ESTADO_ERROR_USUARIO = 2;

class ErrorUsuario : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A bad option or argument of a command line: the program also points to its help.
class ErrorUso : public ErrorUsuario {
 public:
  using ErrorUsuario::ErrorUsuario;
};
