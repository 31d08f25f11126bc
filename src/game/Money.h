#pragma once
#include <cstdint>

#include "game/Game.h"

// The price of each quick button, and the money that enables them.
constexpr int kQuickButtonPrice = 400;

// The only ways money and score change during a game; both keep the status
// labels current. Money below 0 ends the game (the caller's work goes on).
void AddMoney(Game& g, int amount);
void AddScore(Game& g, int amount);
// Caption of lblMoney: the sign place filled (" 100", "-5").
std::string MoneyCaption(int16_t money);
