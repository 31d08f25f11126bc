#pragma once
// frmScore: the borderless front screen with its menu and score-table views.
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "core/Game.h"
#include "ui/ControlRegistry.h"
#include "ui/Controls.h"

class ScoreList;

class FrontWindow : public QWidget {
 public:
  explicit FrontWindow(Game& game);

  // A single control or an array element; null when it does not exist.
  QWidget* Control(FrontControl c, int index) const { return controls_.Control(c, index); }
  // An element of a control array (a row of the score table); see
  // ControlRegistry.
  void CreateElement(FrontControl array, int index) { controls_.CreateElement(array, index, this); }
  void SetBackdrop(Backdrop b);
  // Names the window by what it shows; see FrontScreenName.
  void NameByView();
  void FocusFirst();
  // Practice has started a practice game; `again`: the player asked for
  // the first hints once more (Shift with the click).
  std::function<void(bool again)> onPracticeStarted;
  QLineEdit* NameBox() const { return name_; }
  // The score table as a list read row by row.
  ScoreList* Rows() const { return rows_; }
  // Marks a close that the game asks for (Play, Exit).
  void CloseQuietly();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // The control of a table row.
  QWidget* MakeControl(const FrontRow& row);

  Game& game_;
  // Device pixels per logical pixel of the pictures; see PictureScale.h.
  int scale_ = 1;
  ClickLabel* backdrop_ = nullptr;
  Backdrop backdropShown_ = Backdrop::TitlePicture;
  QLineEdit* name_ = nullptr;
  ScoreList* rows_ = nullptr;
  ControlRegistry<FrontControl> controls_;
  bool quietClose_ = false;
};
