#pragma once
// A voice for the player who plays by ear. A screen reader speaks what
// takes the focus, with the focused object's name; it drops a renamed
// object, since Qt 6.4 tells AT-SPI of a new name without the name itself.
// So each sentence said is a fresh accessible object, a child of the widget
// that holds the keyboard focus (the board, the score table), reported as
// focused: the screen reader speaks it while Qt's keyboard focus, and the
// keys, stay where they were. A fresh object each time also keeps the
// screen reader from answering with a name it remembers.
//
// Nothing is made or said while no screen reader listens.
#include <QAccessible>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>

class QWidget;

class Speaker : public QObject {
 public:
  // Speaks as a child of `host`; the speaker is the host's child object,
  // found again with Of().
  explicit Speaker(QWidget* host);
  ~Speaker() override;

  static Speaker* Of(const QObject* host);
  // A screen reader listens.
  static bool Heard();

  // Says `sentence` once the event at hand is handled: sentences said in
  // one go are joined in their order, so that a later one does not cut off
  // an earlier. A host without the keyboard focus keeps the last of them
  // for a few seconds and says it when the focus comes.
  void Say(const QString& sentence);
  // As Say, for what the player did not ask for (the running commentary, a
  // practice note): it does not cut short a sentence said just before.
  void Tell(const QString& sentence);

  // The sentences still alive, oldest first, for the host's accessible
  // interface (ui/AccessibleControls) to list among its children.
  int Count() const { return static_cast<int>(said_.size()); }
  QAccessibleInterface* Sentence(int i) const;
  int IndexOf(const QAccessibleInterface* sentence) const;
  QWidget* host() const { return host_; }
  // The sentence said last, while its host has the focus.
  QAccessibleInterface* Current() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Speak();
  static constexpr int kWaitForFocusMs = 3000;
  static constexpr int kFollowsMs = 500;

  QWidget* host_;
  QString pending_;
  QTimer speak_;
  std::deque<QAccessible::Id> said_;
  unsigned spoken_ = 0;
  QString waiting_;
  bool unasked_ = false;
  QString lastSaid_;
  QElapsedTimer lastSaidAt_;
  QElapsedTimer waitingSince_;
};
