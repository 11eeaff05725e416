// The window's recovery copies: the timer that writes them and the offer at start.
#include <QFileInfo>

#include "ui/main/FrmMapaKOLV.h"

void TfrmMapaKOLV::ConectarRecuperacion(const QString& carpeta) {
  recuperacion_ = std::make_unique<TRecuperacion>(carpeta);
  reloj_recuperacion_.setSingleShot(true);
  reloj_recuperacion_.setInterval(MS_COPIA_RECUPERACION);
  connect(&reloj_recuperacion_, &QTimer::timeout, this, [this] { GuardarCopiaRecuperacion(); });
  connect(&doc_.historial, &QUndoStack::indexChanged, this, [this] {
    if (HayCambiosSinGuardar() && !reloj_recuperacion_.isActive()) reloj_recuperacion_.start();
  });
  connect(&doc_.historial, &QUndoStack::cleanChanged, this, [this](bool limpio) {
    if (!limpio) return;
    reloj_recuperacion_.stop();
    recuperacion_->Borrar();
  });
}

void TfrmMapaKOLV::GuardarCopiaRecuperacion() {
  if (!HayCambiosSinGuardar()) {
    recuperacion_->Borrar();
    return;
  }
  // A stroke still open is written as it stands; the copy only reads the map.
  try {
    recuperacion_->Guardar(doc_.mapa, doc_.fichero_mapa);
  } catch (const std::exception& e) {
    // Told once: a box every minute would stop the user's work.
    if (!aviso_recuperacion_) Mensajes().Mostrar("No se ha podido guardar la copia de recuperación: " + TextoError(e));
    aviso_recuperacion_ = true;
  }
  reloj_recuperacion_.start();
}

void TfrmMapaKOLV::OfrecerRecuperacion() {
  for (const TRecuperacion::t_copia& c : recuperacion_->Abandonadas()) {
    const QString de = c.fichero.isEmpty() ? QString("un mapa sin guardar") : "«" + c.fichero + "»";
    const QString texto = QString("Se encontró una copia de recuperación de %1 del %2. ¿Recuperarla?")
                              .arg(de, c.fecha.toString("dd/MM/yyyy HH:mm"));
    switch (Preguntas().Preguntar(texto.toStdString())) {
      case t_respuesta::Si:
        Comando([&] {
          t_estado_mapa antes = EstadoMapa();
          CargarMapaEnEditor(c.copia);
          doc_.fichero_mapa = c.fichero;
          PonerCaption();
          // Unsaved changes of its file, which one undo step takes back to the map before.
          RegistrarCambioMapa("Recuperar copia", std::move(antes));
          if (!HayCambiosSinGuardar()) doc_.historial.resetClean();
          TRecuperacion::Descartar(c);
        });
        // One map at a time: the other copies wait for the next start.
        return;
      case t_respuesta::No: TRecuperacion::Descartar(c); break;
      case t_respuesta::Cancelar: break;
    }
  }
}
