#include "flow/FrontButtons.h"

#include "flow/Clocks.h"
#include "flow/Flow.h"
#include "front/FrontScreen.h"
#include "front/Settings.h"

namespace {
bool UrlSafe(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}
}  // namespace

void TakePlayerName(Game& g) {
  g.state.PlayerName = CleanPlayerName(g.front().Text(FrontControl::txtName, 0));
  // The player closed the main window: showing the name opens it again,
  // with a fresh game whose clocks stand.
  if (!g.desktop().MainWindowOpen()) {
    g.desktop().BuildMainWindow();
    NewGameSequence(g);
  }
  g.board().SetText(MainControl::lblName, 0, g.state.PlayerName);
  SaveSettings(g);
}

namespace {
// Play and Practice: the name is taken, the front screen closes and a
// fresh game stands on the board, its clocks not yet started.
void PrepareGame(Game& g, bool practice) {
  Desktop& desktop = g.desktop();
  // A main window the player closed is rebuilt (with a fresh game) when the
  // name is taken; rebuilding it a second time here would run a second
  // new-game sequence and move the calendar on twice.
  const bool mainWasOpen = desktop.MainWindowOpen();
  TakePlayerName(g);
  g.front().CloseFrontScreen();
  if (g.state.GameMode != kNoGameEndedYet && mainWasOpen) {
    desktop.BuildMainWindow();
    NewGameSequence(g);
  }
  g.state.Practice = practice;
}
}  // namespace

void PlayClick(Game& g) {
  PrepareGame(g, false);
  StartClocks(g);
}

void PracticeClick(Game& g) {
  g.newcomer = false;
  PrepareGame(g, true);
  // Paused as the pause button leaves a game: the first departure waits
  // until the player resumes.
  StopClocks(g);
}

// Each view takes the focus from the button that left the other, which it
// hides: Back stands where Score was, the menu's first control where Back was.
void ScoreClick(Game& g) {
  TakePlayerName(g);
  ShowTableView(g);
  g.front().Focus(FrontControl::cmdBack);
}

void BackClick(Game& g) {
  if (g.state.GameMode == kGameOver) g.state.GameMode = kBackFromGameOver;
  ShowMenuView(g);
  FocusMenu(g);
}

void ExitClick(Game& g) {
  TakePlayerName(g);
  g.desktop().EndProgram();
}

std::string AboutPageUrl(const Game& g) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (char ch : g.programFolder + "/" + g.guidePage) {
    const auto c = static_cast<unsigned char>(ch);
    if (UrlSafe(c)) {
      url += ch;
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 0xF];
    }
  }
  return url;
}

void AboutClick(Game& g) {
  if (g.programFolder.empty()) {
    g.desktop().Notice(g.Tr("About", "Tollivar could not find its own folder, so it cannot show its guide."));
    return;
  }
  // Where the desktop cannot show the guide, the player is told where it is.
  if (!g.desktop().OpenUrl(AboutPageUrl(g)))
    g.desktop().Notice(
        Fill(g.Tr("About", "Tollivar could not open its guide in a browser here. The guide is the page\n%1"),
             g.Path(g.guidePage)));
}

void QuitGame(Game& g) {
  if (g.desktop().MainWindowOpen() && GameOnBoard(g.state)) MainWindowClosing(g);
  // Exit takes the name typed in the menu's name box; where that box is not
  // shown (the table of scores), the player's name stands as it is.
  if (g.front().FrontScreenOpen() && g.front().Visible(FrontControl::txtName, 0)) {
    ExitClick(g);
    return;
  }
  SaveSettings(g);
  g.desktop().EndProgram();
}
