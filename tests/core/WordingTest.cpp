// The rules' own English and the filling of placeholders: what every text
// shows where the player's language has no translation.
#include <gtest/gtest.h>

#include "core/Wording.h"

namespace {

TEST(Wording, EnglishPluralFollowsTheCount) {
  struct Case {
    const char* source;
    int count;
    const char* said;
  } cases[] = {
      {"%n year(s) played", 1, "1 year played"},
      {"%n year(s) played", 0, "0 years played"},
      {"%n year(s) played", 2, "2 years played"},
      {"%n wrong arrival(s)", 21, "21 wrong arrivals"},
      {"%n train(s) delivered", 1, "1 train delivered"},
      {"no count: year(s) %n", -1, "no count: year(s) %n"},  // said as written
      {"(s) at the start, %n%n", 3, "s at the start, 33"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(English().Tr("Any", c.source, nullptr, c.count), c.said);
  }
}

TEST(Wording, FillPutsEachArgumentWhereTheWordingWantsIt) {
  EXPECT_EQ(Fill("Junction %1, %2: %3", 2, 3, "no rails"), "Junction 2, 3: no rails");
  // Reordered, repeated, and an argument that looks like a placeholder is
  // not filled again.
  EXPECT_EQ(Fill("%2 before %1, %1 again", "%2", "b"), "b before %2, %2 again");
  // A placeholder without an argument stays; a lone % is text.
  EXPECT_EQ(Fill("%1 of %2 at 100%", 7), "7 of %2 at 100%");
  EXPECT_EQ(Fill("place #%1", static_cast<short>(-3)), "place #-3");
}

}  // namespace
