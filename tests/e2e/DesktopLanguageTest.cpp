// The game speaks the desktop's language: started with LANGUAGE set, the
// front screen's buttons and the window's name reach a screen reader in
// that language where the game has it, in English where it does not or
// where English is wanted first.
#include "AtSpiDesktop.h"

namespace e2e {
namespace {

struct Wish {
  const char* name;
  const char* language;  // LANGUAGE as the desktop sets it
  const char* play;      // the Play button as it reads then
  const char* window;    // the front screen's name
};

class DesktopLanguage : public AtSpiDesktop, public ::testing::WithParamInterface<Wish> {
 protected:
  std::vector<std::string> GameEnvironment() const override {
    std::vector<std::string> env = AtSpiDesktop::GameEnvironment();
    env.push_back(std::string("LANGUAGE=") + GetParam().language);
    return env;
  }
};

TEST_P(DesktopLanguage, TheFrontScreenSpeaksIt) {
  std::string problem;
  const std::vector<Accessible> found = Walk(problem);
  ASSERT_TRUE(problem.empty()) << problem;
  bool play = false, window = false;
  std::string buttons;
  for (const Accessible& a : found) {
    if (a.role == "push button") {
      play = play || a.name == GetParam().play;
      buttons += " \"" + a.name + "\"";
    }
    window = window || (a.role == "dialog" && a.name == GetParam().window);
  }
  EXPECT_TRUE(play) << "no button \"" << GetParam().play << "\" among" << buttons;
  EXPECT_TRUE(window) << "no front screen named \"" << GetParam().window << "\"";
}

INSTANTIATE_TEST_SUITE_P(Languages, DesktopLanguage,
                         ::testing::Values(Wish{"German", "de", "Spielen", "Tollivar \u2014 Menü"},
                                           Wish{"Polish", "pl_PL:pl", "Graj", "Tollivar \u2014 menu"},
                                           Wish{"Unknown", "xx", "Play", "Tollivar \u2014 menu"},
                                           Wish{"EnglishFirst", "en_GB:de", "Play", "Tollivar \u2014 menu"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
