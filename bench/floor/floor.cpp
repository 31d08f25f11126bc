// The floor: the least a Qt 6 Widgets program must do to show what the game
// shows, for bench/lightness.sh to measure the game against.
//
//   floor_program            a 720 x 609 window with a plain picture, and a
//                            454 x 401 frameless dialog with a plain picture
//                            over it (the game's main window and front screen)
//   floor_program --play N   the 720 x 609 window alone, with N 31 x 31
//                            picture labels moved 1 pixel every 8 ms round a
//                            ring (the game's board with N trains)
//
// The pictures are filled at the window's device pixel ratio, so a dense
// screen costs the floor what it must and no more.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

QPixmap Plain(QSize size, const QColor& colour, qreal ratio) {
  QPixmap picture(size * ratio);
  picture.setDevicePixelRatio(ratio);
  picture.fill(colour);
  return picture;
}

// A point `step` pixels along the clockwise ring of the given rectangle.
QPoint AlongRing(const QRect& ring, int step) {
  const int w = ring.width(), h = ring.height();
  step %= 2 * (w + h);
  if (step < w) return ring.topLeft() + QPoint(step, 0);
  step -= w;
  if (step < h) return ring.topRight() + QPoint(0, step);
  step -= h;
  if (step < w) return ring.bottomRight() - QPoint(step, 0);
  step -= w;
  return ring.bottomLeft() - QPoint(0, step);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int trains = argc == 3 && std::strcmp(argv[1], "--play") == 0 ? std::atoi(argv[2]) : -1;

  QLabel window;
  window.setWindowTitle("Floor");
  window.setFixedSize(720, 609);
  const qreal ratio = window.devicePixelRatioF();
  window.setPixmap(Plain({720, 609}, QColor(0, 100, 50), ratio));

  if (trains < 0) {
    window.show();
    QDialog front(&window, Qt::Dialog | Qt::FramelessWindowHint);
    front.setFixedSize(454, 401);
    QLabel backdrop(&front);
    backdrop.setPixmap(Plain({473, 416}, QColor(20, 120, 60), ratio));
    backdrop.setGeometry(0, 0, 473, 416);
    front.move(window.geometry().center() - QPoint(227, 200));
    front.show();
    return QApplication::exec();
  }

  // The ring the game's trains run: round the edge of the 3 x 3 grid of
  // 180-pixel junctions, through their middles.
  const QRect ring(90 + 90 - 15, 90 - 15, 360, 360);
  const int lap = 2 * (ring.width() + ring.height());
  const QPixmap loco = Plain({31, 31}, QColor(200, 40, 40), ratio);
  std::vector<QLabel*> labels;
  for (int n = 0; n < trains; ++n) {
    auto* label = new QLabel(&window);
    label->setPixmap(loco);
    label->resize(31, 31);
    label->move(AlongRing(ring, n * lap / trains));
    labels.push_back(label);
  }
  window.show();
  int step = 0;
  QTimer motion;
  motion.setTimerType(Qt::PreciseTimer);
  QObject::connect(&motion, &QTimer::timeout, [&] {
    ++step;
    for (int n = 0; n < trains; ++n) labels[n]->move(AlongRing(ring, step + n * lap / trains));
  });
  motion.start(8);
  return QApplication::exec();
}
