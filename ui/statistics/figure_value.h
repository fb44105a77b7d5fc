#pragma once

#include <QLabel>

namespace sorbane {

// A figure's value: a word-wrapped label that takes the focus, so that a
// screen reader reaches it by Tab and reads its text, and whose text can be
// selected and copied while it has the focus. A selectable label keeps its
// text in a document, laid out again at each new text, which a run changes
// at every frame: only the focused value pays for it.
class FigureValue : public QLabel {
 public:
  explicit FigureValue(QWidget* parent);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace sorbane
