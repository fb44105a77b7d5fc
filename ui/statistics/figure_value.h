#pragma once

#include <QImage>
#include <QLabel>

namespace sorbane {

// A figure's value: a word-wrapped label that takes the focus, so that a
// screen reader reaches it by Tab and reads its text, and whose text can be
// selected and copied while it has the focus. A selectable label keeps its
// text in a document, laid out again at each new text, which a run changes
// at every frame: only the focused value pays for it.
//
// The others paint as a label does, into a picture of the value kept from
// one painting to the next: a new text of the same layout changes there
// only the digits that differ, blended anew from the glyphs' coverages over
// a plain background or else redrawn, and the label copies the picture.
class FigureValue : public QLabel {
 public:
  explicit FigureValue(QWidget* parent);

  // The flags of its text's drawing, as a label draws it.
  int TextFlags() const;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  // Whether it paints as a plain label: no selection, frame, margin or
  // indent, enabled, and left to right.
  bool Plain() const;
  // Brings the picture to the current text: the whole of it, or only what
  // changed since it was last drawn.
  void UpdatePicture();
  // What lies under the label: the background of the window or of the
  // widget that fills its own, and that widget.
  QBrush Background(const QWidget** filler = nullptr) const;
  void PaintBackground(QPainter& painter, const QRegion& region) const;

  QImage picture_;
  QString pictured_text_;
  bool picture_valid_ = false;
};

}  // namespace sorbane
