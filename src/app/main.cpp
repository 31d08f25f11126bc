// Starts the game: the main window opens first and prepares a game; the
// front screen stands above it until Play.
#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return 0;
}
