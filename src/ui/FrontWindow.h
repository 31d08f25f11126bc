#pragma once
// frmScore: the borderless front screen with its menu and score-table views.
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <map>

#include "core/Game.h"
#include "ui/Controls.h"

class FrontWindow : public QWidget {
 public:
  explicit FrontWindow(Game& game);

  QWidget* Control(FrontControl c, int index) const;
  void CreateElement(FrontControl array, int index);
  void SetBackdrop(Backdrop b);
  // Names the window by what it shows; see FrontScreenName.
  void NameByView();
  void FocusFirst();
  // Practice has started a practice game; `again`: the player asked for
  // the first hints once more (Shift with the click).
  std::function<void(bool again)> onPracticeStarted;
  QLineEdit* NameBox() const { return name_; }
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
  std::map<FrontControl, QWidget*> controls_;
  std::map<std::pair<FrontControl, int>, ClickLabel*> elements_;
  bool quietClose_ = false;
};

const char* ControlName(FrontControl c);
