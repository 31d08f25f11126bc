// The sound tests' entry point. OpenAL reads its configuration once per
// process, so the tests of the real output run this same program again as a
// child (see SoundTestSupport.h) with the configuration they need.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <thread>

#include "SoundTestSupport.h"
#include "sound/SoundEffects.h"

// Read so that the child's environment starts as a copy of this process's.
extern char** environ;

namespace {
// Waits until no effect sounds any more, at most five seconds; tells
// whether they all ended.
bool WaitUntilSilent(const SoundEffects& effects) {
  // One deadline for all slots together, so the whole wait lasts at most five seconds.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (int slot = 0; slot < SoundEffects::kSoundSlots; ++slot) {
    // An empty slot counts as silent; a sounding one is polled every 5 ms.
    while (effects.SoundSlot(slot) != nullptr && effects.SoundSlot(slot)->Playing()) {
      if (std::chrono::steady_clock::now() >= giveUp) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  return true;
}
}  // namespace

// argv[0] is the program folder and the rest are names or steps, as {folder, "build", "--rest",
// "horn"}; exit code 2 means no folder was given.
int PlayEffectsChild(int argc, char** argv) {
  if (argc < 1) return 2;
  bool soundOn = true;
  {
    // Scoped so the effects and their output are destroyed before the child returns 0.
    SoundEffects effects(argv[0], &soundOn);
    for (int i = 1; i < argc; ++i) {
      const bool rest = std::strcmp(argv[i], kRestStep) == 0;
      if (rest || std::strcmp(argv[i], kPauseStep) == 0) {
        if (!WaitUntilSilent(effects)) return 4;
        if (rest && !effects.RestWhenSilent()) return 3;
        std::this_thread::sleep_for(std::chrono::milliseconds(kPauseStepMs));
        continue;
      }
      effects.PlaySoundEffect(argv[i]);
      // One line for each name, whether or not it played, so the parent can match lines to names.
      std::printf("%d\n", effects.NextSoundSlot());
    }
    std::fflush(stdout);
    // Let the output finish: the capture test needs every sample written.
    if (!WaitUntilSilent(effects)) return 4;
  }
  return 0;
}

ChildRun RunPlayEffectsChild(const std::string& programFolder, const std::vector<std::string>& names,
                             const std::vector<std::string>& set) {
  ChildRun run;
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    bool replaced = false;
    for (const std::string& mine : set) {
      // The key keeps its '=', so "ALSOFT_DRIVERS=null" replaces only ALSOFT_DRIVERS, not a longer
      // name with that prefix.
      const std::string key = mine.substr(0, mine.find('=') + 1);
      if (text.compare(0, key.size(), key) == 0) replaced = true;
    }
    if (!replaced) environment.push_back(text);
  }
  environment.insert(environment.end(), set.begin(), set.end());
  std::vector<char*> envp;
  // Pointers into environment, which stay valid because that vector no longer changes.
  for (std::string& text : environment) envp.push_back(text.data());
  envp.push_back(nullptr);

  // The first entry fills argv[0], so main finds the flag at argv[1].
  std::vector<std::string> args{"sound_tests", kPlayEffectsFlag, programFolder};
  args.insert(args.end(), names.begin(), names.end());
  std::vector<char*> argv;
  for (std::string& text : args) argv.push_back(text.data());
  argv.push_back(nullptr);

  const std::string outPath = programFolder + "/child-output.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  // /proc/self/exe runs this same test binary again, its stdout sent into child-output.txt.
  const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // After a failed spawn the run keeps exitedNormally false and exitCode -1.
  if (spawned != 0) return run;
  int status = 0;
  // Retried only when a signal interrupts the wait.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  run.exitedNormally = WIFEXITED(status);
  run.exitCode = run.exitedNormally ? WEXITSTATUS(status) : -1;
  std::ifstream in(outPath);
  // Reads whitespace-separated integers until the first non-number or end of file.
  for (int slot; in >> slot;) run.slotsAfterEach.push_back(slot);
  return run;
}

int main(int argc, char** argv) {
  // Checked before InitGoogleTest, so the child never runs the test suite.
  if (argc >= 2 && std::strcmp(argv[1], kPlayEffectsFlag) == 0) return PlayEffectsChild(argc - 2, argv + 2);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
