// The game played by ear with the screen reader blind players use: Orca
// itself, on the test's desktop and session bus, speaking through a speech
// server of the test's own (speech-dispatcher, whose output module writes
// each text to a file instead of a sound card). What Orca speaks is read
// from its debug log, where each "SPEECH OUTPUT" line is a text handed to
// the speech server whether or not a later one cuts it short. A practice
// game by keys alone, then its end and the table of scores, then a new
// game; and the name box's word query, which once hung the game, answered.
#include <unistd.h>

#include <regex>

#include "AtSpiDesktop.h"

namespace e2e {
namespace {

class ByEar : public AtSpiDesktop {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists("/usr/bin/orca")) GTEST_SKIP() << "no Orca here (orca, speech-dispatcher)";
    AtSpiDesktop::SetUp();
  }
  // The speech server and Orca first, so that Orca hears the game from its
  // first window on.
  void StartGame() override {
    if (!orca_.Running()) {
      std::vector<std::string> env = DesktopEnvironment();
      env.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus_);
      env.push_back("GSETTINGS_BACKEND=memory");
      ASSERT_NO_FATAL_FAILURE(StartSpeechServer(EnvironmentWith(env)));
      // Orca's debug log at the level of what it speaks (every event it
      // handles, logged, would slow it past the game's wait for its keys),
      // written out line by line: a buffered log holds the last lines back
      // until more come.
      std::filesystem::create_directories(folder() / "orca");
      WriteFile(folder() / "orca/orca-customizations.py",
                "import orca.debug\norca.debug.debugLevel = orca.debug.LEVEL_INFO\n"
                "if orca.debug.debugFile:\n    orca.debug.debugFile.reconfigure(line_buffering=True)\n");
      ASSERT_TRUE(orca_.Start({"orca", "--replace", "-u", (folder() / "orca").string(),
                               "--debug-file=" + Log().string()},
                              EnvironmentWith(env), folder(), folder() / "orca.err"));
      // Before the game runs: WaitFor would take the game's absence for its end.
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      while (!SpokenSince(0, "Screen reader on") && orca_.Running() && std::chrono::steady_clock::now() < deadline)
        Pause(100);
      ASSERT_TRUE(SpokenSince(0, "Screen reader on")) << "Orca did not start: " << ReadFile(folder() / "orca.err");
    }
    AtSpiDesktop::StartGame();
  }
  void TearDown() override {
    AtSpiDesktop::TearDown();
    orca_.Stop();
    speechServer_.Stop();
  }

  // speech-dispatcher on its usual socket in the test's run-time folder,
  // where Orca finds it; its output module writes each text it is given to
  // spoken.txt, and the sound it would play goes to ALSA's null device.
  void StartSpeechServer(const std::vector<std::string>& env) {
    const std::filesystem::path conf = folder() / "speechd";
    std::filesystem::create_directories(conf / "modules");
    WriteFile(conf / "speechd.conf", "CommunicationMethod \"unix_socket\"\nSocketPath \"default\"\n"
                                     "LogDir \"" + conf.string() + "\"\nAudioOutputMethod \"alsa\"\n"
                                     "AudioALSADevice \"null\"\nAddModule \"file\" \"sd_generic\" \"file.conf\"\n"
                                     "DefaultModule file\n");
    WriteFile(conf / "modules/file.conf", "GenericExecuteSynth \"printf '%s\\\\n' \\'$DATA\\' >> " +
                                              (folder() / "spoken.txt").string() + "\"\n"
                                              "GenericLanguage \"en\" \"en\" \"utf-8\"\n"
                                              "AddVoice \"en\" \"MALE1\" \"default\"\n");
    ASSERT_TRUE(speechServer_.Start({"speech-dispatcher", "-s", "-t", "0", "-C", conf.string()}, env, folder(),
                                    folder() / "speechd.out"));
    const std::filesystem::path socket = folder() / "runtime/speech-dispatcher/speechd.sock";
    for (int n = 0; n < 200 && !std::filesystem::exists(socket) && speechServer_.Running(); ++n) Pause(50);
    ASSERT_TRUE(std::filesystem::exists(socket)) << "the speech server did not start: "
                                                 << ReadFile(conf / "speech-dispatcher.log");
  }

  std::filesystem::path Log() const { return folder() / "orca.out"; }
  // The processor time the game has used so far.
  double CpuSeconds() {
    std::istringstream stat(ReadFile("/proc/" + std::to_string(gameProcess().Pid()) + "/stat"));
    std::string field;
    // utime and stime are fields 14 and 15, after a name without spaces here.
    for (int n = 1; n <= 13; ++n) stat >> field;
    long user = 0, system = 0;
    stat >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  // Every text Orca has spoken so far, in order.
  std::vector<std::string> Spoken() {
    static const std::regex line(R"(SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?\{.*\}$)");
    std::vector<std::string> spoken;
    std::istringstream log(ReadFile(Log()));
    for (std::string l; std::getline(log, l);) {
      std::smatch m;
      if (std::regex_search(l, m, line)) spoken.push_back(m[1]);
    }
    return spoken;
  }
  // Marks what has been spoken so far: Heard looks only after the mark.
  void Mark() { mark_ = Spoken().size(); }
  // Whether Orca has spoken a text containing `words` after the first
  // `from` texts.
  bool SpokenSince(std::size_t from, const std::string& words) {
    const std::vector<std::string> spoken = Spoken();
    for (std::size_t i = std::min(from, spoken.size()); i < spoken.size(); ++i)
      if (spoken[i].find(words) != std::string::npos) return true;
    return false;
  }
  // Waits until Orca has spoken a text containing `words` since the mark.
  bool Heard(const std::string& words, std::chrono::milliseconds timeout = kWait) {
    return WaitFor([&] { return SpokenSince(mark_, words); }, timeout);
  }
  // A key, then what Orca says to it. Qt hands each key to Orca's keyboard
  // listener first and waits for its answer, which now and then does not
  // come until D-Bus gives up on it (the game's log then says
  // "keyEventError ... NoReply" and the key goes on as usual): the wait
  // allows for that.
  bool KeyHeard(const std::string& keysym, const std::string& words, bool control = false, bool shift = false) {
    Mark();
    PressKey(keysym, control, shift);
    return Heard(words, kStartWait);
  }
  std::string Transcript() {
    std::string all;
    for (const std::string& s : Spoken()) all += "  " + s + "\n";
    return all;
  }

  ChildProcess speechServer_;
  ChildProcess orca_;
  std::size_t mark_ = 0;
};

TEST_F(ByEar, APracticeGameIsPlayedHeardAndEndedByKeysAlone) {
  // The menu, with the focus in the name box; a practice game by its key,
  // with its notes read out as they appear.
  ASSERT_TRUE(SettledWindow(kFrontSize));
  ASSERT_TRUE(Heard("Your name")) << Transcript();
  Type("Kit");
  Mark();
  PressKey("Return", true);
  ASSERT_TRUE(Heard("Practice note: The town with the countdown", kStartWait)) << Transcript();
  ASSERT_TRUE(KeyHeard("Return", "Practice note: Choose a piece")) << Transcript();
  PressKey("Return");

  // The board: each key's answer in the game's words.
  EXPECT_TRUE(KeyHeard("Right", "Junction 2, 2: no rails")) << Transcript();
  EXPECT_TRUE(KeyHeard("Right", "Junction 3, 2: no rails")) << Transcript();
  EXPECT_TRUE(KeyHeard("1", "Straight rail, top to bottom")) << Transcript();
  EXPECT_TRUE(KeyHeard("Return", "Laid. Junction 3, 2: straight up-down")) << Transcript();
  EXPECT_TRUE(KeyHeard("3", "Curve, top to right")) << Transcript();
  // The two pieces meet at the top: a switch, and the note that tells of it.
  EXPECT_TRUE(KeyHeard("Return", "Laid. Junction 3, 2")) << Transcript();
  ASSERT_TRUE(Heard("Practice note: Where two pieces meet")) << Transcript();
  PressKey("Return");
  EXPECT_TRUE(KeyHeard("Up", "switch on the top set", false, true)) << "Shift+Up says the switch\n" << Transcript();
  EXPECT_TRUE(KeyHeard("s", "Money ")) << Transcript();
  EXPECT_TRUE(Heard("on the board")) << "the status names the trains\n" << Transcript();

  // A practice game waits until the player resumes it; then a train
  // leaves, told as it goes.
  EXPECT_TRUE(KeyHeard("p", "Running.")) << Transcript();
  EXPECT_TRUE(Heard(" leaves ", std::chrono::seconds(60))) << Transcript();

  // The end: the result, the cause, a row of the table, then Back.
  Mark();
  CloseMainWindowFromDesktop();
  ASSERT_TRUE(Heard("Game over. Your score", kStartWait)) << Transcript();
  EXPECT_TRUE(Heard("A practice game, so no score was entered.")) << "the cause\n" << Transcript();
  EXPECT_TRUE(KeyHeard("Tab", "Back")) << Transcript();
  EXPECT_TRUE(KeyHeard("Tab", "Place 1: Rosa, 400, 14 Mar 2024.")) << Transcript();
  EXPECT_TRUE(KeyHeard("Down", "Place 2: Tom, 360, 2 May 2024.")) << Transcript();
  EXPECT_TRUE(KeyHeard("Tab", "Back", false, true)) << Transcript();
  // Back leaves the focus in the name box, where Ctrl+Left from the end
  // reads the name by words (the caret may stand at either end as the box
  // takes the focus). Then the word query at the end of the name, which
  // Qt's own line edit answers with an endless loop: a game caught in it
  // would spin on a core for the whole of 2 s, and never start the next game.
  PressKey("Return");
  Pause(500);
  PressKey("End");
  EXPECT_TRUE(KeyHeard("Left", "Kit", true)) << "Back leaves the focus in the name box\n" << Transcript();
  PressKey("Right", true);
  const double before = CpuSeconds();
  Pause(2000);
  EXPECT_LT(CpuSeconds() - before, 1.5) << "the game spins after a word query at the end of the name";
  Mark();
  PressKey("Return");
  EXPECT_TRUE(Heard("Tollivar frame", kStartWait)) << "Enter after Back starts a game\n" << Transcript();
  // What Orca spoke reached the speech server's output.
  EXPECT_NE(ReadFile(folder() / "spoken.txt").find("Junction"), std::string::npos) << ReadFile(folder() / "spoken.txt");
}

}  // namespace
}  // namespace e2e
