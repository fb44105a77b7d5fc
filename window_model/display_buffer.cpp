/*
 * Holds text and picture changes for the face until Flush, which sends only what was written since
 * the last flush, and only once per batch.
 */
#include "display_buffer.h"

#include "form1_face.h"

namespace sorbane {

std::string DisplayBuffer::Text(Field field) const {
  // A text that texts_ still counts as written is read from it; otherwise the face's shown text is
  // returned.
  return texts_.Written(field) ? texts_.Text(field) : face_.ShownText(field);
}

void DisplayBuffer::SetText(Field field, const std::string& text) {
  texts_.Set(field, text);
  pending_ = true;
}

void DisplayBuffer::SetPictureVisible(Picture picture, bool visible) {
  pictures_[static_cast<int>(picture)] = visible;
  pending_ = true;
}

void DisplayBuffer::ShowDraw(const DrawReport& report) {
  for (Picture picture : {Picture::Gagne, Picture::Perdu})
    pictures_[static_cast<int>(picture)] = DrawShows(report, picture);
  texts_.SetDraw(report);
  pending_ = true;
}

void DisplayBuffer::Flush() {
  if (!pending_)
    return;
  pending_ = false;
  for (int i = 0; i <= static_cast<int>(Field::Label5); ++i) {
    const Field field = static_cast<Field>(i);
    if (texts_.Written(field))
      face_.ShowText(field, texts_.Take(field));
  }
  for (int i = 0; i < 2; ++i) {
    if (pictures_[i])
      face_.ShowPicture(static_cast<Picture>(i), *pictures_[i]);
    // Each picture is reset after the flush, so it is sent again only when it is set again.
    pictures_[i].reset();
  }
}

}  // namespace sorbane
