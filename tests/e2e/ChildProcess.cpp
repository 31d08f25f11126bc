/*
 * Starts the test's helper programs with fork and execvpe, and builds the environment they get.
 * Start stops any earlier child first and then forks. Running polls with waitpid without blocking,
 * and once the child is reaped it records in ended_ how the child ended. Stop moves from SIGTERM
 * to SIGKILL and leaves pid_ at -1.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& overrides) {
  auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    // An override replaces an inherited entry when the text before the first '=' matches, so "A=1"
    // replaces "A=old".
    for (const std::string& o : overrides) replaced = replaced || nameOf(o) == nameOf(entry);
    if (!replaced) env.push_back(entry);
  }
  // Of two overrides of one name, the later stands.
  for (size_t i = 0; i < overrides.size(); ++i) {
    bool later = false;
    // With overrides {"X=1","X=2"} only "X=2" is kept, at the later one's place.
    for (size_t j = i + 1; j < overrides.size(); ++j) later = later || nameOf(overrides[j]) == nameOf(overrides[i]);
    if (!later) env.push_back(overrides[i]);
  }
  return env;
}

bool ChildProcess::Start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         const std::filesystem::path& folder, const std::filesystem::path& log, int keepFd) {
  Stop();
  name_ = argv.empty() ? "" : argv[0];
  ended_.clear();
  // Everything the child needs is prepared before the fork: after it, the
  // child only makes system calls.
  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  const std::string folderText = folder.string();
  const std::string logText = log.string();
  const pid_t parent = getpid();

  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    // Dies with the test process, even when that is killed without teardown.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent ended before prctl took effect, the child has already been reparented and
    // would never get the signal, so it quits.
    if (getppid() != parent) _exit(126);
    const int out = open(logText.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    // Exit status 126 marks a failure while preparing the child; 127 below marks a failed exec,
    // which Reaped reports as possibly not installed.
    if (out < 0 || in < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0) _exit(126);
    // Clearing the descriptor flags drops close-on-exec, so keepFd survives execvpe.
    if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
    if (chdir(folderText.c_str()) != 0) _exit(126);
    execvpe(args[0], args.data(), envp.data());
    _exit(127);
  }
  pid_ = pid;
  return true;
}

void ChildProcess::Reaped(int status) {
  pid_ = -1;
  if (WIFEXITED(status))
    ended_ = name_ + " exited with status " + std::to_string(WEXITSTATUS(status)) +
             (WEXITSTATUS(status) == 127 ? " (not installed?)" : "");
  else if (WIFSIGNALED(status))
    ended_ = name_ + " was killed by signal " + std::to_string(WTERMSIG(status)) + " (" +
             strsignal(WTERMSIG(status)) + ")";
}

bool ChildProcess::Running() {
  if (pid_ <= 0) return false;
  int status = 0;
  const pid_t r = waitpid(pid_, &status, WNOHANG);
  // A result of 0 means it still runs; any result other than pid_ means there is no child to wait
  // for, so it is forgotten with no reason recorded.
  if (r == 0) return true;
  if (r == pid_) Reaped(status);
  else pid_ = -1;
  return false;
}

void ChildProcess::Stop() {
  if (!Running()) return;
  const pid_t pid = pid_;
  kill(pid, SIGTERM);
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (Clock::now() < deadline) {
    if (!Running()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Reached only after five seconds of polling every 20 ms; the blocking wait then reaps the
  // killed child.
  kill(pid, SIGKILL);
  int status = 0;
  if (waitpid(pid, &status, 0) == pid) Reaped(status);
  pid_ = -1;
}
