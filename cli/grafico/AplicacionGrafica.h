// The Qt application that drawing commands need for fonts and colours; no window is ever shown.
#pragma once

#include <memory>

class QGuiApplication;

// A GUI application on the offscreen platform (unless QT_QPA_PLATFORM names another), or none
// when one already exists. Keep it alive while drawing.
std::unique_ptr<QGuiApplication> AplicacionGrafica();
