#include "ui/Speaker.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {
// Sentences kept alive after they are said: a screen reader asks for a
// sentence's name, role and state a moment after its focus event.
constexpr int kSentencesKept = 4;

// One sentence: static text, focused while it is the last said and its
// host holds the focus.
class Sentence : public QAccessibleInterface {
 public:
  Sentence(Speaker* speaker, QString text, int inset) : speaker_(speaker), text_(std::move(text)), inset_(inset) {}

  bool isValid() const override { return speaker_ && speaker_->host(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return isValid() ? speaker_->host()->window()->windowHandle() : nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return isValid() ? QAccessible::queryAccessibleInterface(speaker_->host()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QWidget* host = speaker_->host();
    return QRect(host->mapToGlobal(QPoint(0, 0)), host->size()).adjusted(inset_, inset_, -inset_, -inset_);
  }
  // A filler: the screen reader says the sentence and no role after it.
  QAccessible::Role role() const override { return QAccessible::Whitespace; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.focused = isValid() && speaker_->Current() == this;
    s.invisible = !isValid() || !speaker_->host()->isVisible();
    return s;
  }

 private:
  QPointer<Speaker> speaker_;
  QString text_;
  int inset_;
};
}  // namespace

Speaker::Speaker(QWidget* host) : QObject(host), host_(host) {
  speak_.setSingleShot(true);
  speak_.setInterval(0);
  connect(&speak_, &QTimer::timeout, this, &Speaker::Speak);
  host->installEventFilter(this);
}

bool Speaker::eventFilter(QObject* watched, QEvent* event) {
  // What was said while the host waited for the focus (a new game's window
  // not yet active) is said as the focus arrives, if it is still fresh.
  if (watched == host_ && event->type() == QEvent::FocusIn && !waiting_.isEmpty()) {
    if (waitingSince_.elapsed() < kWaitForFocusMs) Say(waiting_);
    waiting_.clear();
  }
  return false;
}

Speaker::~Speaker() {
  for (QAccessible::Id id : said_) QAccessible::deleteAccessibleInterface(id);
}

Speaker* Speaker::Of(const QObject* host) {
  if (!host) return nullptr;
  for (QObject* child : host->children())
    if (auto* speaker = dynamic_cast<Speaker*>(child)) return speaker;
  return nullptr;
}

bool Speaker::Heard() { return QAccessible::isActive(); }

void Speaker::Tell(const QString& sentence) {
  if (!Heard() || sentence.isEmpty()) return;
  unasked_ = true;
  Say(sentence);
}

void Speaker::Say(const QString& sentence) {
  if (!Heard() || sentence.isEmpty()) return;
  if (!pending_.isEmpty()) pending_ += QLatin1Char(' ');
  pending_ += sentence;
  speak_.start();
}

QAccessibleInterface* Speaker::Sentence(int i) const {
  return i >= 0 && i < Count() ? QAccessible::accessibleInterface(said_[static_cast<std::size_t>(i)]) : nullptr;
}

int Speaker::IndexOf(const QAccessibleInterface* sentence) const {
  for (int i = 0; i < Count(); ++i)
    if (Sentence(i) == sentence) return i;
  return -1;
}

QAccessibleInterface* Speaker::Current() const {
  return said_.empty() || !host_->hasFocus() ? nullptr : QAccessible::accessibleInterface(said_.back());
}

void Speaker::Speak() {
  QString text = std::exchange(pending_, QString());
  if (text.isEmpty() || !Heard()) return;
  if (!host_->hasFocus()) {
    waiting_ = text;
    waitingSince_.start();
    return;
  }
  // A screen reader cuts a sentence short for the next focus: what the
  // player did not ask for, coming within moments of the sentence before
  // (a practice note after the key that laid a piece), says that one again
  // first, so neither goes unheard.
  const QString alone = text;
  if (std::exchange(unasked_, false) && lastSaidAt_.isValid() && lastSaidAt_.elapsed() < kFollowsMs)
    text = lastSaid_ + QLatin1Char(' ') + text;
  lastSaid_ = alone;
  lastSaidAt_.start();
  // A screen reader takes an object of the same role, name and place as
  // the one it has just spoken for that same object, and stays silent: the
  // sentence stands inside its host, one pixel further in every other time,
  // so a sentence said twice in a row is heard twice.
  auto* sentence = new ::Sentence(this, text, 1 + static_cast<int>(++spoken_ % 2));
  said_.push_back(QAccessible::registerAccessibleInterface(sentence));
  while (said_.size() > kSentencesKept) {
    QAccessible::deleteAccessibleInterface(said_.front());
    said_.pop_front();
  }
  QAccessibleEvent focus(sentence, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}
