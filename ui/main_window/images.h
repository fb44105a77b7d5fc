#pragma once

#include <QIcon>
#include <QPixmap>

namespace sorbane {

// The program's icon, a pink butterfly, at every size from 16 to 128 pixels.
QIcon ProgramIcon();

// The 32 x 32 pictures of the main window: a yellow smiling face for a
// winning draw, a pink grimacing one for a losing draw.
QPixmap GagnePicture();
QPixmap PerduPicture();

}  // namespace sorbane
