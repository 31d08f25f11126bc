/*
 * Picks the translation to use from the desktop's ordered language list and installs it together
 * with Qt's own, then finds the guide page for that language. An empty code means English
 * throughout.
 */
#include "app/Languages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
QString GameFile(const QString& code) { return "tollivar_" + code + ".qm"; }
}  // namespace

QString ChooseLanguage(const QStringList& wanted, const QString& translations) {
  for (QString language : wanted) {
    language.replace('-', '_');
    const QString base = language.section('_', 0, 0).toLower();
    // English is the texts as written: asked for first, it wins over any
    // later language.
    if (base == "en" || base == "c" || base == "posix") return {};
    // Tries the full code before the base, so with only tollivar_de.qm present, "de-AT" (now
    // "de_AT") yields "de".
    for (const QString& code : {language, base})
      if (!code.isEmpty() && QFileInfo(translations + "/" + GameFile(code)).isFile()) return code;
  }
  return {};
}

QString InstallTranslations(const std::string& programFolder) {
  const QString translations = QString::fromStdString(programFolder) + "/translations";
  // Without a program folder no translation folder is known, so English is kept.
  const QString code = programFolder.empty() ? QString() : ChooseLanguage(QLocale::system().uiLanguages(), translations);
  if (code.isEmpty()) return {};
  auto* game = new QTranslator(qApp);
  if (!game->load(GameFile(code), translations)) {
    delete game;
    return {};
  }
  QCoreApplication::installTranslator(game);
  auto* qt = new QTranslator(qApp);
  // Qt's own translation is optional: the game's translation stays installed if it is missing.
  if (qt->load("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  else
    delete qt;
  return code;
}

std::string GuidePage(const std::string& programFolder, const QString& language) {
  if (!language.isEmpty()) {
    // Only the base counts: "pt_BR" looks for doc/index.pt.html.
    const std::string page = "doc/index." + language.section('_', 0, 0).toStdString() + ".html";
    if (QFileInfo(QString::fromStdString(programFolder + "/" + page)).isFile()) return page;
  }
  return "doc/index.html";
}
