// Which language the game speaks for the desktop's wishes, and which guide
// page About opens for it.
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "app/Languages.h"

namespace {

TEST(Languages, FirstWantedLanguageWithATranslationElseEnglish) {
  TempFolder folder;
  for (const char* code : {"de", "pl", "pt_BR"}) WriteFile(folder.path() / ("tollivar_" + std::string(code) + ".qm"), "x");
  WriteFile(folder.path() / "tollivar_fr.qm" / "not-a-file", "");  // a folder by the name of a translation
  const QString translations = QString::fromStdString(folder.str());
  struct Case {
    QStringList wanted;
    const char* chosen;
  } cases[] = {
      {{"de-DE", "de", "en-US"}, "de"},   // the country falls back to its language
      {{"pl"}, "pl"},
      {{"pt-BR", "pt"}, "pt_BR"},         // a country's own translation first
      {{"pt-PT", "pt"}, ""},
      {{"nl-NL", "pl-PL"}, "pl"},         // the first wanted one that the game has
      {{"en-GB", "de-DE"}, ""},           // English asked for first wins
      {{"C"}, ""},
      {{"fr-FR"}, ""},                    // no file, only a folder
      {{}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wanted.join(',').toStdString());
    EXPECT_EQ(ChooseLanguage(c.wanted, translations), QString(c.chosen));
  }
}

TEST(Languages, GuideInTheLanguageWhereTheProgramHasIt) {
  TempFolder folder;
  WriteFile(folder.path() / "doc/index.html", "en");
  WriteFile(folder.path() / "doc/index.de.html", "de");
  EXPECT_EQ(GuidePage(folder.str(), "de"), "doc/index.de.html");
  EXPECT_EQ(GuidePage(folder.str(), "de_AT"), "doc/index.de.html");
  EXPECT_EQ(GuidePage(folder.str(), "pl"), "doc/index.html");  // no Polish page here
  EXPECT_EQ(GuidePage(folder.str(), ""), "doc/index.html");
}

}  // namespace
