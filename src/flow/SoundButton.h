#pragma once
#include "core/Game.h"

// Shows the sound button's picture for SoundOn.
void PaintSound(Game& g);
// Flips SoundOn; "check" is heard only when switching on. Not saved here.
void SoundButtonClick(Game& g);
