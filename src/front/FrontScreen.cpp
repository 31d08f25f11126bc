#include "front/FrontScreen.h"

#include "front/EndReason.h"
#include "front/ScoreTable.h"
#include "front/Settings.h"

namespace {
constexpr FrontControl kMenuControls[] = {FrontControl::lblNameEnter, FrontControl::txtName,
                                          FrontControl::cmdScore,     FrontControl::cmdPlay,
                                          FrontControl::cmdPractice,  FrontControl::cmdExit,
                                          FrontControl::cmdAbout};

// Menu controls shown and Back hidden, or the other way round; score rows
// the opposite of the menu.
// The game-over view's own lines; no other view shows them.
void ShowEndReason(FrontView& ui, bool show) {
  ui.SetVisible(FrontControl::lblEndCause, 0, show);
  ui.SetVisible(FrontControl::lblEndFigures, 0, show);
}

void ShowMenuControls(FrontView& ui, bool menu) {
  for (FrontControl c : kMenuControls) ui.SetVisible(c, 0, menu);
  ui.SetVisible(FrontControl::cmdBack, 0, !menu);
  for (int r = 1; r <= kScoreRows; ++r)
    for (const ScoreColumn& c : kScoreColumns) ui.SetVisible(c.control, r, !menu);
}
}  // namespace

void OpenFrontScreen(Game& g) {
  FrontView& ui = g.front();
  ui.CreateFrontScreen();
  if (g.state.GameMode != kGameOver) {
    LoadSettings(g);
    LoadScores(g);
    FillScoreTable(g);
    ShowMenuView(g);
  } else if (g.state.Practice) {
    // A practice game's score enters no table: the score file is neither
    // read nor written, and the table shows as it was last read.
    g.state.Place = 0;
    FillScoreTable(g);
  } else {
    LoadScores(g);
    EnterScore(g);
    FillScoreTable(g);
    SaveScores(g);
  }
  if (g.state.GameMode == kGameOver) {
    ui.SetVisible(FrontControl::imgGameOver, 0, true);
    ShowTableView(g);
    const EndReason why = DescribeEnd(g.texts(), g.state);
    ui.SetText(FrontControl::lblEndCause, 0, why.cause);
    ui.SetText(FrontControl::lblEndFigures, 0, why.figures);
    ShowEndReason(ui, true);
    // The banner takes the focus first: its name tells a screen reader the
    // result, why the game ended and its figures, as the labels show them.
    ui.SetAccessibleName(FrontControl::imgGameOver, 0,
                         Fill(g.Tr("FrontScreen", "Game over. %1"), why.result) + ' ' + why.cause + ' ' + why.figures);
  }
  ui.ShowFrontScreen();
  // The game-over banner first: a screen reader starts with the score.
  if (g.state.GameMode == kGameOver) ui.Focus(FrontControl::imgGameOver);
  else FocusMenu(g);
}

void FocusMenu(Game& g) {
  if (g.newcomer) g.front().Focus(FrontControl::cmdPractice);
  else g.front().FocusFirst();
}

void ShowMenuView(Game& g) {
  FrontView& ui = g.front();
  ui.SetBackdrop(Backdrop::TitlePicture);
  ui.SetText(FrontControl::txtName, 0, g.state.PlayerName);
  ShowMenuControls(ui, true);
  ui.SetVisible(FrontControl::lblNewcomer, 0, g.newcomer);
  ui.SetVisible(FrontControl::imgGameOver, 0, false);
  ShowEndReason(ui, false);
}

void ShowTableView(Game& g) {
  FrontView& ui = g.front();
  ui.SetBackdrop(Backdrop::TablePicture);
  ShowMenuControls(ui, false);
  ui.SetVisible(FrontControl::lblNewcomer, 0, false);
  ShowEndReason(ui, false);
}
