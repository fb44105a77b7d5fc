/*
 * Holds the game's writes to the display fields and the two pictures in optional slots until Flush
 * hands them to the widgets. Text answers from a waiting write if there is one, otherwise from the
 * widget, converted by ToGame. pending_ lets Flush return at once when nothing was written since
 * the last flush; each slot is emptied as it is applied.
 */
#include "display_fields.h"

#include <QLabel>
#include <QLineEdit>

#include "qt_text.h"

namespace sorbane {

namespace {

bool IsLabel(Field field) {
  return field == Field::Label4 || field == Field::Label5;
}

}  // namespace

std::string DisplayFields::Text(Field field) const {
  const auto& pending = texts_[static_cast<int>(field)];
  return pending ? *pending : WidgetText(field);
}

void DisplayFields::SetText(Field field, const std::string& text) {
  // A second write before Flush replaces the first, so only the last text of a run reaches the
  // widget.
  texts_[static_cast<int>(field)] = text;
  pending_ = true;
}

void DisplayFields::SetPictureVisible(Picture picture, bool visible) {
  pictures_[static_cast<int>(picture)] = visible;
  pending_ = true;
}

void DisplayFields::Flush() {
  if (!pending_)
    return;
  pending_ = false;
  for (int i = 0; i < kFieldCount; ++i) {
    auto& pending = texts_[i];
    if (!pending)
      continue;
    const Field field = static_cast<Field>(i);
    const QString text = FromGame(*pending);
    // Emptied once applied, so later reads go back to the widget's text.
    pending.reset();
    if (IsLabel(field)) {
      QLabel* label = field == Field::Label4 ? widgets_.label4 : widgets_.label5;
      // Setting only on change spares a redraw and a resize of the label.
      if (label->text() != text) {
        label->setText(text);
        label->adjustSize();  // labels size themselves to their text
      }
    } else {
      // Indexed by the field's number, so Edit1 to Edit8 must be the first eight Field values;
      // Label4 and Label5 are handled above.
      QLineEdit* edit = widgets_.edits[i];
      if (edit->text() != text)
        edit->setText(text);
    }
  }
  for (int i = 0; i < 2; ++i) {
    auto& pending = pictures_[i];
    if (!pending)
      continue;
    PictureWidget(static_cast<Picture>(i))->setVisible(*pending);
    pending.reset();
  }
}

std::string DisplayFields::WidgetText(Field field) const {
  if (field == Field::Label4)
    return ToGame(widgets_.label4->text());
  if (field == Field::Label5)
    return ToGame(widgets_.label5->text());
  return ToGame(widgets_.edits[static_cast<int>(field)]->text());
}

QLabel* DisplayFields::PictureWidget(Picture picture) const {
  return picture == Picture::Gagne ? widgets_.gagne : widgets_.perdu;
}

}  // namespace sorbane
