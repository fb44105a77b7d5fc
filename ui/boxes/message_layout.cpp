/*
 * Works out the pixel geometry of a message box from font metrics. An average letter width and the
 * font height give the margins, the spacing and the button size. The text is measured at half the
 * screen width; if it is still too wide it is broken anywhere, and if it is too tall it is cut to
 * whole lines. The button is centred below the text, MessagePosition then places the outer box,
 * and MessageCopyText converts strings around the game-side text builder.
 */
#include "message_layout.h"

#include <QFontMetrics>
#include <algorithm>
#include <limits>

#include "box_texts.h"
#include "qt_text.h"

namespace sorbane {

namespace {

// n * value / divisor to the nearest whole pixel (values are not negative).
int Scaled(int n, int value, int divisor) {
  // Rounds to nearest instead of truncating, because adding divisor before dividing by 2 * divisor
  // adds one half; e.g. Scaled(10, 13, 8) = (260 + 8) / 16 = 16 for 16.25.
  return (2 * n * value + divisor) / (2 * divisor);
}

// Must equal the length of the letters string below, so the division gives the average advance.
constexpr int kLetterCount = 52;

}  // namespace

MessageLayout LayOutMessage(const QFontMetrics& metrics, const QString& text,
                            const QString& button_caption, int screen_width,
                            const QSize& max_client) {
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const int cx = metrics.horizontalAdvance(letters) / kLetterCount;
  const int cy = metrics.height();

  // With cx 7 and cy 13 this gives a horizontal margin of 14, a vertical margin of 13 and a
  // spacing of 16 between the text and the button.
  const int h_margin = Scaled(8, cx, 4);
  const int v_margin = Scaled(8, cy, 8);
  const int v_spacing = Scaled(10, cy, 8);

  QString shown_caption = button_caption;
  shown_caption.remove(QLatin1Char('&'));
  // The button is at least 50/4 average widths wide, or the caption plus 8 pixels if that is
  // wider.
  const QSize button(std::max(Scaled(50, cx, 4), metrics.horizontalAdvance(shown_caption) + 8),
                     Scaled(14, cy, 8));

  MessageLayout layout;
  const int fixed_height = button.height() + v_spacing + 2 * v_margin;
  const int widest_text =
      std::max(0, std::min(screen_width / 2, max_client.width() - 2 * h_margin));
  // Reads layout.text_flags at call time, so once TextWrapAnywhere is added the second measurement
  // uses it too; height 0 lets the rectangle grow downward.
  const auto measure = [&](int width) {
    return metrics.boundingRect(QRect(0, 0, width, 0), layout.text_flags, text).size();
  };
  QSize text_size = measure(screen_width / 2);
  if (text_size.width() > widest_text) {
    layout.cut |= Qt::Horizontal;
    layout.text_flags |= Qt::TextWrapAnywhere;
    // boundedTo keeps the width within the limit even if the measured text still overshoots.
    text_size = measure(widest_text).boundedTo(QSize(widest_text, std::numeric_limits<int>::max()));
  }
  const int tallest_text = std::max(0, max_client.height() - fixed_height);
  if (text_size.height() > tallest_text) {
    layout.cut |= Qt::Vertical;
    const int line = std::max(1, metrics.lineSpacing());
    text_size.setHeight(std::max(line, tallest_text / line * line));
  }

  layout.client = QSize(std::max(text_size.width(), button.width()) + 2 * h_margin,
                        text_size.height() + button.height() + v_spacing + 2 * v_margin);
  layout.text = QRect(QPoint(h_margin, v_margin), text_size);
  layout.button = QRect(QPoint((layout.client.width() - button.width()) / 2,
                               text_size.height() + v_margin + v_spacing),
                        button);
  return layout;
}

QPoint MessagePosition(const QSize& box, const QRect& screen, const QRect& available, int x, int y,
                       Qt::Orientations cut) {
  // Centres on the whole screen rectangle, not the available area.
  QPoint position(screen.left() + (screen.width() - box.width()) / 2,
                  screen.top() + (screen.height() - box.height()) / 2);
  if (x >= 0)
    position.setX(x);
  if (y >= 0)
    position.setY(y);
  // A cut axis overrides both the centred and the requested coordinate.
  if (cut & Qt::Horizontal)
    position.setX(available.left());
  if (cut & Qt::Vertical)
    position.setY(available.top());
  return position;
}

QString MessageCopyText(const QString& title, const QString& message,
                        const QString& button_caption) {
  // The qualified call picks the overload that takes the game's strings; its result is converted
  // back.
  return FromGame(sorbane::MessageCopyText(ToGame(title), ToGame(message), ToGame(button_caption)));
}

}  // namespace sorbane
