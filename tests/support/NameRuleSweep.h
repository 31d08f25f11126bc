#pragma once
// Every character through one of the places that clean a name (the settings
// file's rule, the name box): each must be dropped exactly when
// IsRefusedNameCharacter refuses it, and kept whole otherwise.
#include <gtest/gtest.h>

#include <cstdint>

#include "front/Settings.h"

enum class NameOutcome { kDropped, kKept, kOther };

// The characters the rule refuses: the C0 controls, the comma, DEL, the five
// bidirectional overrides and the four isolates.
inline constexpr int kRefusedNameCharacters = 32 + 1 + 1 + 5 + 4;

// Asks `judge` what becomes of each character from U+0000 to `last` (the
// surrogates left out), fails for the first few that disagree with the rule,
// and gives the number dropped.
template <class Judge>
int SweepNameCharacters(char32_t last, Judge judge) {
  int dropped = 0, wrong = 0;
  for (char32_t c = 0; c <= last; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const NameOutcome outcome = judge(c);
    dropped += outcome == NameOutcome::kDropped;
    const NameOutcome expected = IsRefusedNameCharacter(c) ? NameOutcome::kDropped : NameOutcome::kKept;
    if (outcome != expected && ++wrong <= 5) ADD_FAILURE() << "U+" << std::hex << static_cast<uint32_t>(c);
  }
  EXPECT_EQ(wrong, 0);
  return dropped;
}
