#include "ui/QtWording.h"

#include <QCoreApplication>

std::string QtWording::Translate(const char* context, const char* source, const char* disambiguation,
                                 int count) const {
  const QString said = QCoreApplication::translate(context, source, disambiguation, count);
  // Untranslated, Qt gives the source back with %n filled in: the English
  // plural is then the rules' own.
  QString asWritten = QString::fromUtf8(source);
  if (count >= 0) asWritten.replace(QLatin1String("%n"), QString::number(count));
  if (said == asWritten) return English().Tr(context, source, disambiguation, count);
  return said.toStdString();
}

const QtWording& PlayersWording() {
  static const QtWording wording;
  return wording;
}
