/*
 * Gives the application its name and version, its Spanish texts and the font of its windows.
 * PrepararAplicacion sets the names and then calls CargarTraducciones, which tries Qt's own
 * Spanish catalogue and falls back to a small table compiled into a translator class. Qt asks the
 * installed translators for each text it looks up, so no dialog has to know which of the two is in
 * use.
 */
#include "ui/comun/Aplicacion.h"

#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>

namespace {

// Spanish for the texts of Qt's file dialogs and standard buttons, when Qt's own are not installed.
class TTraduccionMinima : public QTranslator {
 public:
  using QTranslator::QTranslator;
  // The base class calls itself empty when no catalogue is loaded, and installTranslator announces
  // a language change only for a translator that is not empty.
  bool isEmpty() const override { return false; }
  QString translate(const char* contexto, const char* texto, const char* = nullptr, int = -1) const override {
    struct t_texto {
      const char* contexto;
      const char* original;
      const char* traduccion;
    };
    static constexpr t_texto TEXTOS[] = {
        {"QPlatformTheme", "OK", "Aceptar"},
        {"QPlatformTheme", "Cancel", "Cancelar"},
        {"QPlatformTheme", "&Yes", "&Sí"},
        {"QPlatformTheme", "&No", "&No"},
        {"QPlatformTheme", "Open", "Abrir"},
        {"QPlatformTheme", "Save", "Guardar"},
        {"QPlatformTheme", "Close", "Cerrar"},
        {"QFileDialog", "Look in:", "Ver en:"},
        {"QFileDialog", "File &name:", "&Nombre de fichero:"},
        {"QFileDialog", "Files of type:", "Ficheros de tipo:"},
        {"QFileDialog", "&Open", "&Abrir"},
        {"QFileDialog", "&Save", "&Guardar"},
        {"QFileDialog", "Open", "Abrir"},
        {"QFileDialog", "Save As", "Guardar como"},
        {"QFileDialog", "Back", "Atrás"},
        {"QFileDialog", "Forward", "Adelante"},
        {"QFileDialog", "Parent Directory", "Carpeta superior"},
        {"QFileDialog", "Create New Folder", "Crear carpeta nueva"},
        {"QFileDialog", "List View", "Vista de lista"},
        {"QFileDialog", "Detail View", "Vista de detalle"},
        {"QFileDialog", "Directory:", "Carpeta:"},
        {"QFileDialog", "All Files (*)", "Todos los ficheros (*)"},
        {"QFileDialog", "&Delete", "&Borrar"},
        {"QFileDialog", "&Rename", "&Renombrar"},
        {"QFileDialog", "Show &hidden files", "Mostrar ficheros &ocultos"},
        {"QFileDialog", "&New Folder", "&Nueva carpeta"},
        {"QFileDialog", "New Folder", "Nueva carpeta"},
        {"QFileDialog", "My Computer", "Mi equipo"},
        {"QFileDialog", "Computer", "Equipo"},
        {"QFileSystemModel", "Name", "Nombre"},
        {"QFileSystemModel", "Size", "Tamaño"},
        {"QFileSystemModel", "Type", "Tipo"},
        {"QFileSystemModel", "Date Modified", "Fecha de modificación"},
        {"QMessageBox", "OK", "Aceptar"},
    };
    if (!contexto || !texto) return {};
    // Context and source text must both match exactly, ampersand included: "&Open" and "Open" are
    // separate entries. The disambiguation and the plural number are ignored.
    for (const t_texto& t : TEXTOS)
      if (std::strcmp(t.contexto, contexto) == 0 && std::strcmp(t.original, texto) == 0)
        return QString::fromUtf8(t.traduccion);
    // A null string means "not translated here": Qt goes on to the other translators and at last
    // shows the source text.
    return {};
  }
};

}  // namespace

void PonerFamiliaDeLetra(QFont& f) {
  f.setStyleHint(QFont::SansSerif);
  // Families are tried in this order; the style hint set above guides the font matching when none
  // is found.
  f.setFamilies({"Liberation Sans", "Arial", "Arimo", QFont().defaultFamily()});
}

void PrepararAplicacion(QCoreApplication& app) {
  QCoreApplication::setApplicationName("qTV_VIZI");
  QCoreApplication::setApplicationVersion("1.5");
  CargarTraducciones(app);
}

bool CargarTraducciones(QCoreApplication& app, const QString& carpeta) {
  const QString donde = carpeta.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : carpeta;
  // The program speaks Spanish whatever the desktop's language: Qt's dialogs speak it too.
  auto* qt = new QTranslator(&app);
  // The locale is tried from the most specific name to the more general, such as qtbase_es_ES and
  // then qtbase_es.
  if (qt->load(QLocale(QLocale::Spanish, QLocale::Spain), "qtbase", "_", donde)) {
    QCoreApplication::installTranslator(qt);
    return true;
  }
  delete qt;
  QCoreApplication::installTranslator(new TTraduccionMinima(&app));
  return false;
}
