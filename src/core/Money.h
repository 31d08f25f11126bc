#pragma once
#include <cstdint>

#include "core/Game.h"

// The price of each quick button, and the money that enables them.
constexpr int kQuickButtonPrice = 400;
// Below this the running commentary warns that money is low (five pieces' worth).
constexpr int kLowMoney = 50;

// The only ways money and score change during a game; both keep the status
// labels current. Money falling below 0 is announced through the game's
// moneyBelowZero hook at once, before the quick buttons are updated (the
// caller's work goes on afterwards).
void AddMoney(Game& g, int amount);
// A loss with its cause: the cause is recorded as the game's last loss
// before the money changes, so a game that ends on it can say why.
void AddMoney(Game& g, int amount, MoneyLossEvent cause);
void AddScore(Game& g, int amount);
// The row 1..10 the current Score would take (strictly above the row's
// score), 0 for none. Reads ScoreTable and Score only.
int16_t WhichPlace(const GameState& s);
// Caption of lblMoney: the sign place filled (" 100", "-5").
std::string MoneyCaption(int16_t money);
