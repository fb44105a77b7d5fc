#include "figure_value.h"

#include <QFocusEvent>
#include <QPainter>
#include <QStyleOption>

namespace sorbane {

FigureValue::FigureValue(DigitText& digit_text, QWidget* parent)
    : QLabel(parent), digit_text_(digit_text) {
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

// As a label paints a plain text without a frame, margin or indent.
void FigureValue::paintEvent(QPaintEvent* event) {
  if (textInteractionFlags() != Qt::NoTextInteraction || !isEnabled() || frameWidth() != 0 ||
      margin() != 0 || indent() > 0 || text().isRightToLeft() || hasSelectedText()) {
    QLabel::paintEvent(event);
    return;
  }
  QStyleOption option;
  option.initFrom(this);
  QPainter painter(this);
  painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
  digit_text_.Draw(painter, contentsRect(), TextFlags(), text());
}

int FigureValue::TextFlags() const {
  return int(QStyle::visualAlignment(layoutDirection(), alignment())) |
         (wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextForceLeftToRight;
}

}  // namespace sorbane
