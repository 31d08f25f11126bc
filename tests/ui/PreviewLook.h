#pragma once
// The preview of a piece not yet bought is told from laid track at a
// glance: painted lighter, pixel for pixel, than the same junction once the
// piece is laid, while laid track shows exactly as drawn. Shared by the
// tests at 1x and on dense screens.
#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include "flow/Clocks.h"
#include "ui/MainWindow.h"

inline QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

inline void ExpectPreviewLighterThanLaidTrack(Game& game, MainWindow* main) {
  StartClocks(game);
  QWidget* hilite = main->findChild<QWidget*>("picHilite");
  ImageSurface* board = main->board();
  // Through the window, as the desktop delivers them at any density.
  QWindow* window = main->windowHandle();
  ASSERT_NE(window, nullptr);
  QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(333 + 26, 552 + 10));  // the straight piece, top to bottom
  QTest::mouseMove(window, QPoint(300, 100));
  ASSERT_TRUE(hilite->isVisible());
  ASSERT_EQ(hilite->pos(), QPoint(270, 0));
  const QImage preview = hilite->grab().toImage();
  QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(300, 100));
  ASSERT_FALSE(hilite->isVisible()) << "the piece was not laid";
  const QImage laid = board->grab(QRect(270, 0, 180, 180)).toImage();
  ASSERT_EQ(preview.size(), laid.size());

  int notLighter = 0;
  for (int y = 0; y < laid.height(); ++y)
    for (int x = 0; x < laid.width(); ++x)
      if (At(laid, x, y).lightness() < 250 && At(preview, x, y).lightness() <= At(laid, x, y).lightness())
        ++notLighter;
  EXPECT_EQ(notLighter, 0) << "preview pixels no lighter than laid track";

  // Laid track as drawn: where the screen's pixels are the image's, the
  // board shows its image unchanged.
  if (board->image.devicePixelRatio() == board->devicePixelRatioF()) {
    const qreal r = board->image.devicePixelRatio();
    const QImage drawn = board->image.copy(QRect(QPoint(270, 0) * r, QSize(180, 180) * r));
    EXPECT_TRUE(laid.convertToFormat(QImage::Format_RGB32) == drawn.convertToFormat(QImage::Format_RGB32));
  }
}
