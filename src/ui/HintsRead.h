#pragma once
// How many of the first practice game's hints the player has dismissed,
// kept from one start of the game to the next by whoever keeps the
// player's settings (the program, in its settings file).
class HintsRead {
 public:
  virtual ~HintsRead() = default;
  virtual int PracticeHintsRead() const = 0;
  virtual void SetPracticeHintsRead(int count) = 0;
};
