/*
 * Keeps the game's money, its score and the labels that show them. AddMoney clamps each sum to 16
 * bits, calls the moneyBelowZero hook when money drops below 0, and acts on crossings alone: it
 * warns on falling under kLowMoney and switches the quick buttons at kQuickButtonPrice. AddScore
 * refreshes the score strip, asks WhichPlace for the table row the score would take, and shows the
 * row above it as the one to beat.
 */
#include "core/Money.h"

#include <string>

#include "core/Int16.h"

namespace {

void SetQuickButtons(Game& g, bool enabled) {
  g.board().SetEnabled(MainControl::cmdCheatAddTown, enabled);
  g.board().SetEnabled(MainControl::cmdCheatTimeFaster, enabled);
  g.board().SetEnabled(MainControl::cmdCheatTimeSlower, enabled);
}
}  // namespace

std::string MoneyCaption(int16_t money) {
  std::string caption(money >= 0 ? 1 : 0, ' ');
  caption += std::to_string(money);
  return caption;
}

void AddMoney(Game& g, int amount) {
  GameState& s = g.state;
  const int16_t previous = s.Money;
  s.Money = SaturatedAdd(s.Money, amount);
  g.board().SetText(MainControl::lblMoney, 0, MoneyCaption(s.Money));
  if (s.Money < 0 && g.moneyBelowZero) g.moneyBelowZero(g);
  // Only a crossing warns. For example, 60 - 15 = 45 warns but 45 - 5 = 40 does not, and a fall
  // straight past 0 gives no warning.
  if (previous >= kLowMoney && s.Money < kLowMoney && s.Money >= 0 && g.board().Announcing())
    g.board().Announce(Fill(g.Tr("Announcements", "Money is low: %1."), s.Money));
  // A gain can only enable the buttons and a loss or zero can only disable them. For example, 390
  // + 20 = 410 enables them and 410 - 400 = 10 disables them.
  if (amount > 0) {
    if (previous < kQuickButtonPrice && s.Money >= kQuickButtonPrice) SetQuickButtons(g, true);
  } else if (previous >= kQuickButtonPrice && s.Money < kQuickButtonPrice) {
    SetQuickButtons(g, false);
  }
}

void AddMoney(Game& g, int amount, MoneyLossEvent cause) {
  g.state.Record.lastLoss = cause;
  AddMoney(g, amount);
}

int16_t WhichPlace(const GameState& s) {
  // Walking from row 10 up to row 1 leaves the highest row whose score Score beats. With rows 1..3
  // at 900, 500 and 100 and lower rows below 100, a score of 600 gives 2.
  int16_t place = 0;
  for (int r = kScoreRows; r >= 1; --r)
    if (s.Score > s.ScoreTable[r].score) place = static_cast<int16_t>(r);
  return place;
}

void AddScore(Game& g, int amount) {
  GameState& s = g.state;
  BoardView& ui = g.board();
  s.Score = SaturatedAdd(s.Score, amount);
  s.ScoreFlash = 10;
  ui.SetText(MainControl::lblName, 0, s.PlayerName);
  ui.SetText(MainControl::lblScore, 0, std::to_string(s.Score));
  // At first place there is no row above, so nothing further changes.
  if (s.Place == 1) return;

  const int16_t p = WhichPlace(s);
  int higher = 0;
  if (s.Practice) {
    // A practice game enters no table: it claims no place and is not
    // congratulated, yet the strip shows the score above it to beat.
    ui.SetText(MainControl::lblPlace, 0, "--");
    // A practice score that would be first leaves higher at 0, which hides the row above.
    higher = p != 0 ? p - 1 : kScoreRows;
  } else if (p != 0) {
    // An unchanged place neither congratulates again nor rewrites the row above.
    if (p == s.Place) return;
    s.Place = p;
    g.desktop().MessageBox(Fill(g.Tr("Money", "Congratulations! You are #%1 now."), p));
    ui.SetText(MainControl::lblPlace, 0, std::to_string(p));
    higher = p - 1;
  } else {
    ui.SetText(MainControl::lblPlace, 0, "--");
    higher = kScoreRows;
  }

  if (higher == 0) {
    ui.SetVisible(MainControl::lblPlaceHigher, 0, false);
    ui.SetVisible(MainControl::lblNameHigher, 0, false);
    ui.SetVisible(MainControl::lblScoreHigher, 0, false);
  } else {
    const ScoreEntry& row = s.ScoreTable[higher];
    ui.SetText(MainControl::lblPlaceHigher, 0, std::to_string(higher));
    ui.SetText(MainControl::lblNameHigher, 0, row.name);
    ui.SetText(MainControl::lblScoreHigher, 0, std::to_string(row.score));
  }
}
