/*
 * Holds writes to the main window's fields and two pictures as optionals and marks pending_. Flush
 * applies them: a text reaches its control only when it differs from the shown one, and labels are
 * then passed to the resize callback.
 */
#include "display_fields.h"

#include "wide_text.h"

namespace sorbane {

std::string DisplayFields::Text(Field field) const {
  const auto i = static_cast<std::size_t>(field);
  // A waiting write takes precedence over the text the control shows.
  return texts_[i] ? *texts_[i] : shown_[i];
}

void DisplayFields::SetText(Field field, const std::string& text) {
  texts_[static_cast<std::size_t>(field)] = text;
  pending_ = true;
}

void DisplayFields::SetPictureVisible(Picture picture, bool visible) {
  pictures_[picture == Picture::Gagne ? 0 : 1] = visible;
  pending_ = true;
}

void DisplayFields::Flush() {
  if (!pending_)
    return;
  pending_ = false;
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    if (!texts_[i])
      continue;
    // Taking the write out of texts_ makes Text fall back to shown_ afterwards.
    std::string text = std::move(*texts_[i]);
    texts_[i].reset();
    if (text == shown_[i])
      continue;
    shown_[i] = std::move(text);
    SetWindowTextW(controls_.fields[i], Wide(shown_[i]).c_str());
    // Only the fields from Label4 onwards are passed to the resize callback.
    if (i >= static_cast<std::size_t>(Field::Label4))
      resized_(controls_.fields[i]);
  }
  const HWND pictures[] = {controls_.gagne, controls_.perdu};
  for (std::size_t i = 0; i < 2; ++i) {
    // A picture that has had no write since the last Flush keeps its current state.
    if (pictures_[i])
      ShowWindow(pictures[i], *pictures_[i] ? SW_SHOWNA : SW_HIDE);
    pictures_[i].reset();
  }
}

}  // namespace sorbane
