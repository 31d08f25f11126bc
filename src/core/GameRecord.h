#pragma once
// What one game leaves to be told when it ends: the last loss of money, with
// where it happened, and the game's own figures. Kept as small numbers so
// the motion tick records them without building any text.
#include <cstdint>

// The ways a game can lose money.
enum class MoneyLoss : uint8_t {
  None,
  Collision,       // two trains met on one rail piece
  WrongTown,       // a train came into a town it was not bound for
  IntoWreck,       // a train ran into a crash site
  RunawayBlowUp,   // a runaway train had to go back and blew up
  DepartureDelay,  // the player held back the next departure
  Building,        // a rail piece was laid
  AddTown,         // the quick button that opens a town
  TimeFaster,      // the quick button that speeds the trains up
  TimeSlower,      // the quick button that slows them down
};

// Where a loss happened: a junction (column and row 0..2), else a town slot
// 1..6, else nowhere in particular.
struct LossPlace {
  int8_t column = -1;
  int8_t row = -1;
  int8_t town = 0;
  static constexpr LossPlace Junction(int column, int row) {
    return {static_cast<int8_t>(column), static_cast<int8_t>(row), 0};
  }
  static constexpr LossPlace Town(int slot) { return {-1, -1, static_cast<int8_t>(slot)}; }
  constexpr bool AtJunction() const { return column >= 0 && row >= 0; }
  friend bool operator==(const LossPlace&, const LossPlace&) = default;
};

struct MoneyLossEvent {
  MoneyLoss kind = MoneyLoss::None;
  LossPlace place{};
  friend bool operator==(const MoneyLossEvent&, const MoneyLossEvent&) = default;
};

// Reset by the new-game sequence.
struct GameRecord {
  MoneyLossEvent lastLoss{};
  int32_t rightArrivals = 0;  // trains paid for at their own town (runaways count, repair trains do not)
  int32_t wrongArrivals = 0;
  int32_t collisions = 0;
  int32_t monthsPlayed = 0;  // calendar months turned after the game's first
  // The player closed the main window (or quit) while the game was on.
  bool endedByClosing = false;
};
