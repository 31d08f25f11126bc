/*
 * Flips the sound setting, plays the check sound, then repaints the button for the new state.
 */
#include "flow/SoundButton.h"

void PaintSound(Game& g) {
  g.board().ShowSoundButton(g.state.SoundOn, g.Path(g.state.SoundOn ? "pic/sound1.gif" : "pic/sound0.gif"));
}

void SoundButtonClick(Game& g) {
  g.state.SoundOn = !g.state.SoundOn;
  g.Play("check");
  PaintSound(g);
}
