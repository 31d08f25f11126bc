#include "front/FrontScreen.h"

#include "front/ScoreTable.h"
#include "front/Settings.h"
#include "game/Clocks.h"
#include "game/Flow.h"

namespace {
constexpr FrontControl kMenuControls[] = {FrontControl::lblNameEnter, FrontControl::txtName,
                                          FrontControl::cmdScore,     FrontControl::cmdPlay,
                                          FrontControl::cmdExit,      FrontControl::cmdAbout};

// Menu controls shown and Back hidden, or the other way round; score rows
// the opposite of the menu.
void ShowMenuControls(Screen& ui, bool menu) {
  for (FrontControl c : kMenuControls) ui.SetVisible(c, 0, menu);
  ui.SetVisible(FrontControl::cmdBack, 0, !menu);
  for (int r = 1; r <= kScoreRows; ++r)
    for (const ScoreColumn& c : kScoreColumns) ui.SetVisible(c.control, r, !menu);
}

bool UrlSafe(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}
}  // namespace

void OpenFrontScreen(Game& g) {
  Screen& ui = g.ui();
  ui.CreateFrontScreen();
  if (g.state.GameMode != kGameOver) {
    LoadSettings(g);
    LoadScores(g);
    FillScoreTable(g);
    ShowMenuView(g);
  } else {
    LoadScores(g);
    EnterScore(g);
    FillScoreTable(g);
    SaveScores(g);
    ui.SetVisible(FrontControl::imgGameOver, 0, true);
    ShowTableView(g);
  }
  ui.ShowFrontScreen();
  ui.FocusFirst();
}

void ShowMenuView(Game& g) {
  Screen& ui = g.ui();
  ui.SetBackdrop(Backdrop::TitlePicture);
  ui.SetText(FrontControl::txtName, 0, g.state.PlayerName);
  ShowMenuControls(ui, true);
  ui.SetVisible(FrontControl::imgGameOver, 0, false);
}

void ShowTableView(Game& g) {
  Screen& ui = g.ui();
  ui.SetBackdrop(Backdrop::TablePicture);
  ShowMenuControls(ui, false);
}

void PlayClick(Game& g) {
  Screen& ui = g.ui();
  // A main window the player closed is rebuilt (with a fresh game) when the
  // name is taken; rebuilding it a second time here would run a second
  // new-game sequence and move the calendar on twice.
  const bool mainWasOpen = ui.MainWindowOpen();
  TakePlayerName(g);
  ui.CloseFrontScreen();
  if (g.state.GameMode != kNoGameEndedYet && mainWasOpen) {
    ui.BuildMainWindow();
    NewGameSequence(g);
  }
  StartClocks(g);
}

void ScoreClick(Game& g) {
  TakePlayerName(g);
  ShowTableView(g);
}

void BackClick(Game& g) {
  if (g.state.GameMode == kGameOver) g.state.GameMode = kBackFromGameOver;
  ShowMenuView(g);
}

void ExitClick(Game& g) {
  TakePlayerName(g);
  g.ui().EndProgram();
}

std::string AboutPageUrl(const Game& g) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (char ch : g.programFolder + "/doc/index.html") {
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
  // Where the desktop cannot show the guide, the player is told where it is.
  if (!g.ui().OpenUrl(AboutPageUrl(g)))
    g.ui().Notice("Tollivar could not open its guide in a browser here. The guide is the page\n" +
                  g.Path("doc/index.html"));
}
