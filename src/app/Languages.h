#pragma once
// The language the game speaks: the first of the desktop's languages
// (QLocale::system().uiLanguages(), from LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG) that it has a translation for, or English, which its texts are
// written in, where it has none or the desktop asks for English first.
#include <QString>
#include <QStringList>
#include <string>

// The code of the translation ("de", "pl") to use for `wanted` (most wanted
// first, as "de-DE" or "de_DE"), among those whose .qm files lie in
// `translations`; empty for English.
QString ChooseLanguage(const QStringList& wanted, const QString& translations);

// Chooses the language for the desktop's and installs the game's
// translation with Qt's own (message-box buttons, the name box's menu),
// which Qt's package provides; none where the game speaks English. Once per
// program, after the QApplication exists. Returns the chosen code.
QString InstallTranslations(const std::string& programFolder);

// The guide's page in the program folder for a language: its own
// translation where one lies there, the English page otherwise.
std::string GuidePage(const std::string& programFolder, const QString& language);
