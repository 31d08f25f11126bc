#pragma once
// The game's only source of chance. Draws are single-precision numbers in
// [0, 1); tests can seed the generator or script the next results.
#include <cstdint>
#include <deque>
#include <random>

class RandomSource {
 public:
  void Seed(uint32_t seed) { engine_.seed(seed); }

  // A draw in [0, 1): 24 random bits scaled by 2^-24, so it can never
  // reach 1.0 (unlike some standard float distributions).
  float Draw();

  // Tests: the next RandomInt calls return these values (each must lie in
  // the call's range), before falling back to the generator.
  void ScriptResults(std::initializer_list<int> results) {
    for (int r : results) scriptedResults_.push_back(r);
  }
  // Tests: the next draws return these numbers in [0, 1).
  void ScriptDraws(std::initializer_list<float> draws) {
    for (float d : draws) scriptedDraws_.push_back(d);
  }
  bool TakeScriptedResult(int& out);
  bool HasScript() const { return !scriptedResults_.empty() || !scriptedDraws_.empty(); }

 private:
  std::mt19937 engine_{12345u};
  std::deque<int> scriptedResults_;
  std::deque<float> scriptedDraws_;
};
