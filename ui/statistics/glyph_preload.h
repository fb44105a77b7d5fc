#pragma once

class QFont;

namespace sorbane {

// Makes the font ready for every character the statistics window writes:
// shapes and paints them once. A character that the font lacks, such as the
// narrow no-break space that groups digits, makes Qt look for a fallback font
// and load it the first time a text holds it, and each glyph is loaded and
// rasterised the first time it is drawn: milliseconds that a run would pay at
// the frame where its counts first reach 1 000.
void PreloadGlyphs(const QFont& font);

}  // namespace sorbane
