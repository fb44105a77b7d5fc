#include "display_buffer.h"

#include <utility>

#include "form1_face.h"

namespace sorbane {

std::string DisplayBuffer::Text(Field field) const {
  const auto& pending = texts_[static_cast<int>(field)];
  return pending ? *pending : face_.ShownText(field);
}

void DisplayBuffer::SetText(Field field, const std::string& text) {
  texts_[static_cast<int>(field)] = text;
  pending_ = true;
}

void DisplayBuffer::SetPictureVisible(Picture picture, bool visible) {
  pictures_[static_cast<int>(picture)] = visible;
  pending_ = true;
}

void DisplayBuffer::Flush() {
  if (!pending_)
    return;
  pending_ = false;
  for (int i = 0; i < kFieldCount; ++i) {
    if (!texts_[i])
      continue;
    const std::string text = std::move(*texts_[i]);
    texts_[i].reset();
    face_.ShowText(static_cast<Field>(i), text);
  }
  for (int i = 0; i < 2; ++i) {
    if (pictures_[i])
      face_.ShowPicture(static_cast<Picture>(i), *pictures_[i]);
    pictures_[i].reset();
  }
}

}  // namespace sorbane
