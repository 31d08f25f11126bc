// Another copy's guard, alone in a process of its own, for the tests of one
// copy per player's folder that need a second process or another user.
//
//   single_copy_probe FOLDER
//     Guards FOLDER as the game does and prints how it decided, one line:
//     "holds", "runs unguarded", "answered", or "no answer PID" (PID 0: not
//     known). A copy that runs
//     then prints "asked" for each ask to come to the front, until its
//     input ends.
//   single_copy_probe --squat PLACE
//     Takes the meeting place PLACE (as SingleCopy::MeetingPlace names it),
//     as another user's program might, and answers every copy that comes
//     as a holder would. Prints "squats", or "cannot" and ends; then
//     "asked" for each copy that came, until its input ends.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/SingleCopy.h"

namespace {

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Ends the program once its input ends: the test closes it to let go.
void EndWithInput(QCoreApplication& app) {
  auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
  QObject::connect(input, &QSocketNotifier::activated, [input] {
    char byte;
    if (::read(STDIN_FILENO, &byte, 1) <= 0) {
      input->setEnabled(false);
      QCoreApplication::quit();
    }
  });
}

int Squat(QCoreApplication& app, const std::string& place) {
  sockaddr_un at{};
  at.sun_family = AF_UNIX;
  std::string name = place;
  if (name.starts_with('@')) name[0] = '\0';
  if (name.empty() || name.size() >= sizeof at.sun_path) return Say("cannot"), 1;
  std::memcpy(at.sun_path, name.data(), name.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size() + (name[0] ? 1 : 0));
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (s < 0 || ::bind(s, reinterpret_cast<const sockaddr*>(&at), length) != 0 || ::listen(s, 16) != 0)
    return Say("cannot"), 1;
  Say("squats");
  auto* listening = new QSocketNotifier(s, QSocketNotifier::Read, &app);
  QObject::connect(listening, &QSocketNotifier::activated, [s] {
    for (int c; (c = ::accept4(s, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      [[maybe_unused]] const ssize_t sent =
          ::send(c, SingleCopy::kAnswer.data(), SingleCopy::kAnswer.size(), MSG_NOSIGNAL);
      ::close(c);
      Say("asked");
    }
  });
  EndWithInput(app);
  return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc == 3 && std::string(argv[1]) == "--squat") return Squat(app, argv[2]);
  if (argc != 2) return Say("usage: single_copy_probe FOLDER | --squat PLACE"), 2;
  SingleCopy copy(argv[1]);
  if (!copy.MayRun()) {
    Say(copy.HolderAnswered() ? "answered" : "no answer " + std::to_string(copy.HolderProcess()));
    return 0;
  }
  Say(copy.HoldsFolder() ? "holds" : "runs unguarded");
  copy.onAskedToFront = [] { Say("asked"); };
  EndWithInput(app);
  return QCoreApplication::exec();
}
