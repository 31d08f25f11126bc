// The guide's table of keys and the program's keys are the same: the guide
// names every key the windows' tables give, and no key they do not.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <set>

#include "TestFiles.h"
#include "ui/ControlTable.h"

namespace {

// The key names in the guide's "keys" section: every <span class="key">
// before the section ends.
std::set<std::string> KeysInTheGuide(const std::string& page) {
  const std::size_t start = page.find("<section id=\"keys\">");
  if (start == std::string::npos) return {};
  const std::size_t end = page.find("</section>", start);
  const std::string section = page.substr(start, end - start);
  const std::size_t table = section.find("<table");
  const std::string rows = section.substr(table, section.find("</table>") - table);
  std::set<std::string> keys;
  static const QRegularExpression kKey(R"(<span class="key">([^<]+)</span>)");
  auto it = kKey.globalMatch(QString::fromStdString(rows));
  while (it.hasNext()) keys.insert(it.next().captured(1).toStdString());
  return keys;
}

template <typename Id>
void AddKeys(std::span<const ControlRow<Id>> table, std::set<std::string>& keys) {
  for (const ControlRow<Id>& row : table)
    for (QKeyCombination key : {row.key, row.otherKey})
      if (key != kNoKey) keys.insert(KeyName(key).toStdString());
}

TEST(Guide, TableOfKeysIsTheProgramsKeys) {
  std::set<std::string> program;
  AddKeys(MainWindowTable(), program);
  AddKeys(FrontScreenTable(), program);
  for (const BoardKey& k : BoardKeys()) program.insert(KeyName(k.key).toStdString());
  program.insert(KeyName(kQuitKey).toStdString());
  // The table also names the buttons a key presses; those are not keys.
  std::set<std::string> guide = KeysInTheGuide(ReadFile(std::string(TOLLIVAR_BIN_DIR) + "/doc/index.html"));
  for (const char* button : {"Play", "Practice", "About"}) guide.erase(button);
  EXPECT_EQ(guide, program);
}

}  // namespace
