#pragma once
// The rules' texts in the player's language, from the translations the
// program has installed (QCoreApplication::translate). A text the
// translations do not hold is said as written, in English, with its
// English plural.
#include "core/Wording.h"

class QtWording : public Wording {
 protected:
  std::string Translate(const char* context, const char* source, const char* disambiguation,
                        int count) const override;
};

// The one the game uses.
const QtWording& PlayersWording();
