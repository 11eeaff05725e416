// What the main window asks of the platform besides messages and file dialogs: questions with
// Sí / No / Cancelar, and the default error handler that shows a failure which ended a command.
// Tests answer both through these interfaces.
#pragma once

#include <QPointer>
#include <QWidget>
#include <exception>
#include <string>

#include "ui/comun/Dialogos.h"

enum class t_respuesta { Si, No, Cancelar };

class IPreguntas {
 public:
  virtual ~IPreguntas() = default;
  virtual t_respuesta Preguntar(const std::string& texto) = 0;
};

// A modal question box with the buttons Sí, No and Cancelar over `padre`; Esc is Cancelar.
class PreguntasQt : public IPreguntas {
 public:
  explicit PreguntasQt(QWidget* padre = nullptr) : padre_(padre) {}
  t_respuesta Preguntar(const std::string& texto) override;

 private:
  QPointer<QWidget> padre_;
};

class IManejadorErrores {
 public:
  virtual ~IManejadorErrores() = default;
  // A failure ended a command; the window stays usable.
  virtual void Error(const std::exception& e) = 0;
};

// Shows the failure's text (TextoError) as a message.
class ManejadorErroresMensajes : public IManejadorErrores {
 public:
  explicit ManejadorErroresMensajes(IMensajes& mensajes) : mensajes_(mensajes) {}
  void Error(const std::exception& e) override { mensajes_.Mostrar(TextoError(e)); }

 private:
  IMensajes& mensajes_;
};

// The boxes of the main window; a null member means the real modal one.
struct t_plataforma_ventana {
  IMensajes* mensajes = nullptr;
  IDialogosFichero* dialogos = nullptr;
  IPreguntas* preguntas = nullptr;
  IManejadorErrores* errores = nullptr;  // null: shown through `mensajes`
  QString carpeta_recuperacion;          // empty: the user's data folder
};
