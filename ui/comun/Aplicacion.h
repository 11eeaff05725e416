// What the program sets up before its first window: its name, the title of its boxes, and Qt's
// own texts (file dialogs, standard buttons) in Spanish like the rest of the program.
#pragma once

#include <QString>

class QCoreApplication;
class QFont;

// The title of the program's message boxes and questions.
inline constexpr const char* TITULO_APLICACION = "qTV_VIZI (v1.5)";

// The windows' letters: a face of Arial's widths, for which their controls are measured, or the
// platform's sans serif where none is installed.
void PonerFamiliaDeLetra(QFont& f);

// Name and version of the application (no display name: the platform would append it to every
// window title) and the Spanish translations.
void PrepararAplicacion(QCoreApplication& app);

// Installs Qt's Spanish translations from `carpeta` (Qt's own translations folder when empty);
// where they are missing, a few Spanish texts of ours for the dialogs the program opens.
// Returns whether Qt's translations were found.
bool CargarTraducciones(QCoreApplication& app, const QString& carpeta = {});
