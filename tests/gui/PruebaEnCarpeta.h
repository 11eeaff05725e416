// The set-up most window tests share: every test runs in one temporary folder with the C numeric
// locale, and the suite leaves the folder it started in as it found it.
#pragma once

#include <QDir>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>

class PruebaEnCarpeta : public QObject {
  Q_OBJECT

 protected:
  QTemporaryDir dir_;
  QString inicial_;

 private slots:
  void initTestCase() {
    std::setlocale(LC_NUMERIC, "C");
    QVERIFY(dir_.isValid());
    inicial_ = QDir::currentPath();
  }
  void init() { QDir::setCurrent(dir_.path()); }
  void cleanupTestCase() { QDir::setCurrent(inicial_); }
};
