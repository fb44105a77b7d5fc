// Texts whose digits change, drawn from a layout kept for their pattern,
// look exactly as QPainter draws them.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>
#include <memory>

#include "digit_text.h"

namespace sorbane::testing {
namespace {

// Gives each test its own QApplication, built in SetUp and destroyed in TearDown, so
// QApplication::font() and font measuring work while the test runs.
class DigitTextTest : public ::testing::Test {
 protected:
  void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
  void TearDown() override { app_.reset(); }

 private:
  // argc_ and argv_ are members because QApplication keeps references to them for its whole life;
  // argv_ points into name_, a writable buffer, and ends with a null entry.
  int argc_ = 1;
  char name_[16] = "digit_text_test";
  char* argv_[2] = {name_, nullptr};
  // TearDown resets this before the fixture goes, so the application never outlives the arguments
  // it was given.
  std::unique_ptr<QApplication> app_;
};

// One scenario: texts drawn in order through a single DigitText into a rectangle of this size,
// with these Qt alignment and wrap flags.
struct Case {
  const char* name;
  QStringList texts;  // drawn in turn, all of one pattern but the last maybe
  QSize size;
  int flags;
};

// Pen, fill and image format shared by both paintings that are compared. The defaults are a dark
// pen on white in premultiplied ARGB, and the retouch test adds an RGB32 palette with other
// colours.
struct Colours {
  QColor pen = QColor(20, 30, 40);
  QColor background = Qt::white;
  QImage::Format format = QImage::Format_ARGB32_Premultiplied;
};

// Paints into an image 8 pixels larger each way than size, with the text rectangle at (3, 4), so
// ink that spills past the rectangle still lands in the image and is compared. For example, size
// 90×22 gives a 98×30 image whose rectangle spans x 3 to 93 and y 4 to 26.
QImage Painted(const QSize& size, const QFont& font,
               const std::function<void(QPainter&, const QRectF&)>& draw,
               const Colours& colours = {}) {
  QImage image(size + QSize(8, 8), colours.format);
  image.fill(colours.background);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(colours.pen);
  draw(painter, QRectF(QPointF(3, 4), QSizeF(size)));
  return image;
}

// Cases cover narrow no-break spaces, a minus sign, word wrap, an explicit newline, a rectangle
// too small for its text, '&' and '\r', and a right-to-left script.
const Case kCases[] = {
    {"count, right",
     {"1\u202F234", "9\u202F876", "5\u202F505", "5\u202F509"},
     {90, 22},
     Qt::AlignRight | Qt::AlignVCenter},
    {"small, centred", {"7", "3", "0"}, {40, 21}, Qt::AlignCenter},
    {"expected, right",
     {"0,0012", "4,5678", "12,3456"},
     {90, 22},
     Qt::AlignRight | Qt::AlignVCenter},
    {"euros and dash",
     {"1\u202F000\u00A0€", "2\u202F591\u00A0€", "–"},
     {90, 22},
     Qt::AlignRight | Qt::AlignVCenter},
    {"rate, left top",
     {"12,34\u00A0% observé, 18,07\u00A0% exact", "99,01\u00A0% observé, 18,07\u00A0% exact"},
     {400, 40},
     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextForceLeftToRight},
    {"wrapped, left top",
     {"9 numéros joués, 12\u202F345 tirages depuis la dernière remise à zéro des compteurs",
      "9 numéros joués, 67\u202F890 tirages depuis la dernière remise à zéro des compteurs",
      "9 numéros joués, 7\u202F890 tirages depuis la dernière remise à zéro des compteurs"},
     {230, 90},
     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextForceLeftToRight},
    {"deviation, left top",
     {"+1,5 écart-type", "\u22121,5 écart-type", "\u22122,0 écarts-types"},
     {300, 22},
     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextForceLeftToRight},
    {"two lines, centred", {"12 sur\n345", "98 sur\n765"}, {120, 50}, Qt::AlignCenter},
    {"not held by the rectangle",
     {"123\u202F456\u202F789", "987\u202F654\u202F321"},
     {30, 10},
     Qt::AlignRight | Qt::AlignVCenter},
    {"ampersand and carriage return",
     {"12 & 34\r56", "78 & 90\r12"},
     {160, 22},
     Qt::AlignLeft | Qt::AlignVCenter},
    {"right to left", {"שלום 123", "שלום 456"}, {120, 22}, Qt::AlignLeft | Qt::AlignVCenter},
};

// For every font, case and text, a DigitText that lives through a whole case must give the same
// pixels as QPainter::drawText. Later texts are therefore drawn with what the earlier ones left in
// it.
TEST_F(DigitTextTest, DrawsEachTextAsQPainterDoes) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  // Both the default font and its bold form, since bold glyphs have other widths and so give
  // another layout.
  for (const QFont& font : {QApplication::font(), bold}) {
    for (const Case& c : kCases) {
      DigitText digit_text;
      for (const QString& text : c.texts) {
        SCOPED_TRACE(
            qPrintable(QStringLiteral("%1: %2, bold %3").arg(c.name, text).arg(font.bold())));
        const QImage kept = Painted(c.size, font, [&](QPainter& p, const QRectF& r) {
          digit_text.Draw(p, r, c.flags, text);
        });
        const QImage drawn = Painted(
            c.size, font, [&](QPainter& p, const QRectF& r) { p.drawText(r, c.flags, text); });
        EXPECT_EQ(kept, drawn);
      }
    }
  }
}

// Repainting only the area that ChangedArea gives, over the painting of the
// text before, gives the painting of the text after, whatever the two texts;
// texts of one layout change only where their digits differ.
TEST_F(DigitTextTest, RepaintingTheChangedAreaGivesTheNewText) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  for (const QFont& font : {QApplication::font(), bold}) {
    for (const Case& c : kCases) {
      DigitText digit_text;
      // Consecutive pairs: with texts {a, b, c} the steps are a to b, then b to c.
      for (qsizetype i = 1; i < c.texts.size(); ++i) {
        const QString& before = c.texts[i - 1];
        const QString& after = c.texts[i];
        SCOPED_TRACE(qPrintable(
            QStringLiteral("%1: %2 to %3, bold %4").arg(c.name, before, after).arg(font.bold())));
        QImage image = Painted(c.size, font, [&](QPainter& p, const QRectF& r) {
          digit_text.Draw(p, r, c.flags, before);
        });
        const QRectF rect(QPointF(3, 4), QSizeF(c.size));
        // ChangedArea gives no region when it leaves the change to QPainter. by_hand expects that
        // only for the cases whose names mark them as overflowing or right-to-left.
        const std::optional<QRegion> changed =
            digit_text.ChangedArea(font, &image, Qt::LeftToRight, rect, c.flags, before, after);
        // Left to QPainter: the text that the rectangle does not hold, the
        // right-to-left script.
        const bool by_hand = !QString(c.name).contains(QLatin1String("not held")) &&
                             !QString(c.name).contains(QLatin1String("right to left"));
        EXPECT_EQ(changed.has_value(), by_hand);
        if (!changed)
          continue;
        // Only when both texts share a layout must the area leave part of the rectangle out.
        // Otherwise it may cover all of it.
        if (digit_text.SameLayout(font, &image, before, after)) {
          EXPECT_FALSE((QRegion(rect.toAlignedRect()) - *changed).isEmpty())
              << "only the digits that differ";
        }
        {
          // Imitates a partial repaint: clip to the changed area, wipe it with the background
          // Painted uses, then draw the new text with the same pen, limited to that region.
          QPainter p(&image);
          p.setClipRegion(*changed);
          p.fillRect(image.rect(), Qt::white);
          p.setFont(font);
          p.setPen(QColor(20, 30, 40));
          digit_text.Draw(p, rect, c.flags, after, &*changed);
        }
        // The patched image must equal a fresh painting of the new text, so any pixel that differs
        // between the two texts has to lie inside the changed area.
        EXPECT_EQ(image, Painted(c.size, font, [&](QPainter& p, const QRectF& r) {
                    p.drawText(r, c.flags, after);
                  }));
      }
    }
  }
}

// Retouching a painting of one text gives the painting of the next, blending
// glyphs set at a fraction of a pixel, over their neighbours' where their
// inks meet, as the painter does, in either format and any colours; where it
// cannot, it leaves the painting alone.
TEST_F(DigitTextTest, RetouchingGivesTheNewTextOrNothing) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  // Unhinted, at a size whose advances are not whole pixels.
  QFont fractional = QApplication::font();
  // Pixel size 13 with no hinting; the comment above says why this size.
  fractional.setPixelSize(13);
  fractional.setHintingPreference(QFont::PreferNoHinting);
  // Glyphs whose inks overlap their neighbours'.
  QFont tight = QApplication::font();
  // Negative spacing of 2.5 pixels pulls each glyph onto its neighbour.
  tight.setLetterSpacing(QFont::AbsoluteSpacing, -2.5);
  const Colours palettes[] = {
      {},
      {QColor(160, 0, 0), QColor(239, 239, 239), QImage::Format_RGB32},
  };
  // Counts retouches that succeed across every font, palette and case. The final check needs more
  // than 20, so a Retouch that always declined would fail.
  int retouched = 0;
  for (const QFont& font : {QApplication::font(), bold, fractional, tight}) {
    for (const Colours& colours : palettes) {
      for (const Case& c : kCases) {
        DigitText digit_text;
        for (qsizetype i = 1; i < c.texts.size(); ++i) {
          const QString& before = c.texts[i - 1];
          const QString& after = c.texts[i];
          SCOPED_TRACE(qPrintable(QStringLiteral("%1: %2 to %3, %4 px, bold %5, format %6")
                                      .arg(c.name, before, after)
                                      .arg(QFontInfo(font).pixelSize())
                                      .arg(font.bold())
                                      .arg(colours.format)));
          // Reference painting by QPainter alone, in the current font and palette.
          const auto painting = [&](const QString& text) {
            return Painted(
                c.size, font, [&](QPainter& p, const QRectF& r) { p.drawText(r, c.flags, text); },
                colours);
          };
          QImage image = painting(before);
          // Retouch edits the image in place. It takes the pen and background as raw RGBA and the
          // integer rectangle at Painted's (3, 4) offset. On true the image must match the new
          // text; on false it must be left untouched.
          if (digit_text.Retouch(image, font, colours.pen.rgba(), colours.background.rgba(),
                                 Qt::LeftToRight, QRect(QPoint(3, 4), c.size), c.flags, before,
                                 after)) {
            ++retouched;
            EXPECT_EQ(image, painting(after));
          } else {
            EXPECT_EQ(image, painting(before));
            // A declined retouch is allowed, except for a "count" case whose two texts share a
            // layout.
            EXPECT_FALSE(digit_text.SameLayout(font, &image, before, after) &&
                         QString(c.name).startsWith(QLatin1String("count")))
                << "a count whose digits change is retouched";
          }
        }
      }
    }
  }
  EXPECT_GT(retouched, 20);
}

// A pattern is laid out once, whatever its digits; another pattern, font or
// rectangle has a layout of its own.
TEST_F(DigitTextTest, LaysOutEachPatternOnce) {
  // Layouts() counts the layouts this DigitText has built so far.
  DigitText digit_text;
  QFont bold = QApplication::font();
  bold.setBold(true);
  const int flags = Qt::AlignRight | Qt::AlignVCenter;
  const auto draw = [&](const QFont& font, const QSize& size, const QString& text) {
    Painted(size, font, [&](QPainter& p, const QRectF& r) { digit_text.Draw(p, r, flags, text); });
  };
  // Three texts of one pattern (a digit, a narrow space, three digits) must share one layout.
  for (const char* text : {"1\u202F234", "5\u202F678", "9\u202F012"})
    draw(QApplication::font(), {90, 22}, QString::fromUtf8(text));
  EXPECT_EQ(digit_text.Layouts(), 1);
  // An extra digit, the bold font and a rectangle one pixel wider each add a layout, so 1 + 3
  // gives 4.
  draw(QApplication::font(), {90, 22}, QStringLiteral("12\u202F345"));
  draw(bold, {90, 22}, QStringLiteral("1\u202F234"));
  draw(QApplication::font(), {91, 22}, QStringLiteral("1\u202F234"));
  EXPECT_EQ(digit_text.Layouts(), 4);
}

// A text set from the top is measured as QPainter measures it, and the
// layout of its measure is the one drawn, whatever the rectangle's height.
TEST_F(DigitTextTest, MeasuresTextsSetFromTheTopAsTheyAreDrawn) {
  DigitText digit_text;
  const QFont font = QApplication::font();
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextForceLeftToRight;
  const QString text = QStringLiteral(
      "Série dans la moyenne : à peu près autant de tirages gagnants que prévu ; cela arrive à "
      "60,7\u00A0% des séries de 7\u202F395 tirages.");
  // A small image used only as the paint device for measuring.
  QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
  for (const int width : {120, 230, 480, 2000}) {
    SCOPED_TRACE(width);
    // Height must equal QFontMetricsF's bounding height in a rectangle of this width and 1e4
    // pixels tall, which leaves the text room to grow downward.
    const std::optional<qreal> height = digit_text.Height(font, &image, width, flags, text);
    ASSERT_TRUE(height.has_value());
    EXPECT_EQ(
        *height,
        QFontMetricsF(font, &image).boundingRect(QRectF(0, 0, width, 1e4), flags, text).height());
    // Turning every 7 into 2 keeps the pattern, so Layouts must not rise: drawing reuses the
    // layout that Height built.
    const int layouts = digit_text.Layouts();
    // The rectangle is 15 pixels taller than the measured height rounded up, so the layout is
    // drawn at a height other than the measured one. For example, 33.6 rounds to 34, giving 49.
    const QSize size(width, static_cast<int>(std::ceil(*height)) + 15);
    const QImage kept = Painted(size, font, [&](QPainter& p, const QRectF& r) {
      digit_text.Draw(p, r, flags, QString(text).replace(QLatin1Char('7'), QLatin1Char('2')));
    });
    EXPECT_EQ(digit_text.Layouts(), layouts);
    const QImage drawn = Painted(size, font, [&](QPainter& p, const QRectF& r) {
      p.drawText(r, flags, QString(text).replace(QLatin1Char('7'), QLatin1Char('2')));
    });
    EXPECT_EQ(kept, drawn);
  }
  // With vertical centring instead of top alignment, Height gives no value.
  EXPECT_FALSE(digit_text.Height(font, &image, 200, Qt::AlignVCenter | Qt::TextWordWrap, text));
}

TEST_F(DigitTextTest, SameLayoutOnlyForTextsThatDifferInDigits) {
  DigitText digit_text;
  const QFont font = QApplication::font();
  // Only pairs that differ in digits alone share a layout. An extra digit, a letter in place of a
  // digit, or '+' against '−' give another layout.
  const struct {
    const char* a;
    const char* b;
    bool same;
  } pairs[] = {
      {"12 sur 345", "98 sur 765", true},
      {"12 sur 345", "12 sur 3456", false},
      {"12 sur 345", "12 sur 34a", false},
      {"+1,5 écart-type", "−1,5 écart-type", false},
      {"", "", true},
  };
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.a + std::string(" / ") + pair.b);
    // nullptr is passed as the paint device.
    EXPECT_EQ(
        digit_text.SameLayout(font, nullptr, QString::fromUtf8(pair.a), QString::fromUtf8(pair.b)),
        pair.same);
  }
}

}  // namespace
}  // namespace sorbane::testing
