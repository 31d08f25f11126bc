/*
 * Scripted draws and results are used up in order before the generator is touched, and an empty
 * script falls through to it.
 */
#include "core/Random.h"

float RandomSource::Draw() {
  if (!scriptedDraws_.empty()) {
    float d = scriptedDraws_.front();
    scriptedDraws_.pop_front();
    return d;
  }
  return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

bool RandomSource::TakeScriptedResult(int& out) {
  if (scriptedResults_.empty()) return false;
  out = scriptedResults_.front();
  scriptedResults_.pop_front();
  return true;
}
