#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <utility>
#include <vector>

namespace sorbane {

// Tells that a text fits a width on one line without shaping it, by a bound
// on its width: each character's advance rounded up, and a pixel more each
// for the rounding of the whole and for any kerning. A refresh during a run
// measures dozens of counts, each of which a shaping would lay out as the
// painting does again. When the bound leaves a doubt, the text is measured.
class WidthBound {
 public:
  bool Fits(const QFont& font, const QString& text, int width);

 private:
  QHash<QChar, int>& Advances(const QFont& font);

  // Per font: the advance of each character met so far.
  std::vector<std::pair<QFont, QHash<QChar, int>>> fonts_;
};

}  // namespace sorbane
