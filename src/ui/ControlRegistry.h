#pragma once
// A window's controls by their table ids: each single control, and each
// element of a control array (the template its table row makes, hidden,
// and the copies of it that the rules make and take away by index). Both
// windows keep theirs here; what a window adds to an element it makes (a
// click, its place among its siblings) stays with the window.
#include <QString>
#include <QWidget>
#include <algorithm>
#include <map>
#include <utility>

#include "ui/AccessibleNames.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"

// The index of an array's template element; 0 for a single control,
// which is its own element 0.
template <typename Id>
int TemplateIndex(Id array) {
  return std::max(RowOf(array).templateIndex, 0);
}

template <typename Id>
class ControlRegistry {
 public:
  // Keeps the control that `row` made: an array's template under its
  // index, a single control under index 0. A template is a label or an
  // image (a ClickLabel), as every element is.
  void Add(const ControlRow<Id>& row, QWidget* control) {
    if (row.templateIndex >= 0) elements_[{row.id, row.templateIndex}] = static_cast<ClickLabel*>(control);
    else controls_[row.id] = control;
  }

  // A single control (index 0) or an array element; null when it does not
  // exist.
  QWidget* Control(Id c, int index) const {
    if (auto it = elements_.find({c, index}); it != elements_.end()) return it->second;
    if (auto it = controls_.find(c); it != controls_.end() && index == 0) return it->second;
    return nullptr;
  }
  ClickLabel* Label(Id c, int index) const { return dynamic_cast<ClickLabel*>(Control(c, index)); }

  // Element `index` of `array`: a hidden copy of its template on `parent`,
  // named "<template's name>_<index>" and for screen readers, in place of
  // the element that stood under that index. Null, and nothing made, for a
  // single control, for the template's own index and without a template.
  ClickLabel* CreateElement(Id array, int index, QWidget* parent) {
    const int t = TemplateIndex(array);
    auto it = elements_.find({array, t});
    if (it == elements_.end() || index == t) return nullptr;
    DestroyElement(array, index);
    ClickLabel* e = it->second->CloneHidden(parent);
    e->setObjectName(QString("%1_%2").arg(RowOf(array).objectName).arg(index));
    NameElement(e, array, index);
    elements_[{array, index}] = e;
    return e;
  }

  // Takes element `index` of `array` off its window at once (Qt deletes it
  // once the events in hand are handled); never the template.
  void DestroyElement(Id array, int index) {
    if (index == TemplateIndex(array)) return;
    auto it = elements_.find({array, index});
    if (it == elements_.end()) return;
    it->second->hide();
    it->second->deleteLater();
    elements_.erase(it);
  }

 private:
  std::map<Id, QWidget*> controls_;
  std::map<std::pair<Id, int>, ClickLabel*> elements_;
};
