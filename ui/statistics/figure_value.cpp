#include "figure_value.h"

#include <QFocusEvent>

namespace sorbane {

FigureValue::FigureValue(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFocusPolicy(Qt::StrongFocus);
  setTextInteractionFlags(Qt::NoTextInteraction);
}

void FigureValue::focusInEvent(QFocusEvent* event) {
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  QLabel::focusInEvent(event);
}

void FigureValue::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  // The context menu's Copy still needs the selection.
  if (event->reason() != Qt::PopupFocusReason)
    setTextInteractionFlags(Qt::NoTextInteraction);
}

}  // namespace sorbane
