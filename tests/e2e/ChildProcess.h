#pragma once
// A program started by a test: the X server, the window manager or the game.
// It is ended by its own process id when the object goes, and it dies with
// the test process if that is killed first, so no run leaves servers behind.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() { Stop(); }

  // Runs argv[0] (looked up in PATH) in `folder` with exactly the
  // environment `env` (NAME=value entries); its output and errors go to
  // `log`. `keepFd`, when not -1, stays open in the child. False when the
  // program could not be started at all.
  bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             const std::filesystem::path& folder, const std::filesystem::path& log, int keepFd = -1);

  // Whether it still runs; once it has ended, HowEnded() tells how.
  bool Running();
  std::string HowEnded() const { return ended_; }

  // Asks it to end, waits a few seconds, then kills it; always reaps it.
  void Stop();

  pid_t Pid() const { return pid_; }

 private:
  void Reaped(int status);

  pid_t pid_ = -1;
  std::string name_;
  std::string ended_;
};

// The current environment with the entries of `overrides` (NAME=value)
// replacing those of the same name; of two overrides of one name, the later.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& overrides);
