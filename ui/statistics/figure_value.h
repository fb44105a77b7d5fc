#pragma once

#include <QLabel>

#include "digit_text.h"

namespace sorbane {

// A figure's value: a word-wrapped label that takes the focus, so that a
// screen reader reaches it by Tab and reads its text, and whose text can be
// selected and copied while it has the focus. A selectable label keeps its
// text in a document, laid out again at each new text, which a run changes
// at every frame: only the focused value pays for it. The others paint as a
// label does, from the layout of their previous text when only its digits
// changed.
class FigureValue : public QLabel {
 public:
  // The layouts are kept in the list's digit_text, which measures the values.
  FigureValue(DigitText& digit_text, QWidget* parent);

  // The flags of its text's drawing, as a label draws it.
  int TextFlags() const;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  DigitText& digit_text_;
};

}  // namespace sorbane
