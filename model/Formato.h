// The one number formatter of every text the program writes or shows.
#pragma once

#include <string>

// General format with at most `digitos` significant digits (15, 7 or 2), as C's %g chooses fixed or
// exponent notation, with the decimal separator of the current LC_NUMERIC locale.
std::string FormatoGeneral(double valor, int digitos = 15);

// Files that scripts read (CSV): C locale whatever the user's, the shortest text that reads back to
// the same double ("inf", "nan" as such).
std::string FormatoCsv(double valor);
// C locale with at most `digitos` significant digits, for tables and plot labels.
std::string FormatoCortoC(double valor, int digitos);
