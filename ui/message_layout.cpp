/*
 * Sizes a message box from the font and screen, works out where it goes on the screen, and builds
 * the text that Ctrl+C copies. LayOutMessage takes an average letter width and the line height as
 * units, so margins, spacing and the button grow with the font, and measures the text with
 * kMessageTextFlags, the flags it is drawn with, so the measured rectangle fits the drawn text.
 */
#include "message_layout.h"

#include <QFontMetrics>
#include <algorithm>

namespace sorbane {

namespace {

// n * value / divisor to the nearest whole pixel (values are not negative).
int Scaled(int n, int value, int divisor) {
  // Adding divisor before halving rounds half up: Scaled(10, 15, 8) is (300 + 8) / 16 = 19, where
  // 150 / 8 is 18.75.
  return (2 * n * value + divisor) / (2 * divisor);
}

constexpr int kLetterCount = 52;

}  // namespace

MessageLayout LayOutMessage(const QFontMetrics& metrics, const QString& text,
                            const QString& button_caption, int screen_width) {
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // Integer division truncates the average: a run 370 px wide gives cx = 7.
  const int cx = metrics.horizontalAdvance(letters) / kLetterCount;
  const int cy = metrics.height();

  // Horizontal sizes are in quarters of cx and vertical ones in eighths of cy: with cx = 7,
  // h_margin is 14.
  const int h_margin = Scaled(8, cx, 4);
  const int v_margin = Scaled(8, cy, 8);
  const int v_spacing = Scaled(10, cy, 8);

  QString shown_caption = button_caption;
  shown_caption.remove(QLatin1Char('&'));
  // Qt draws no "&" in a button caption, so it is left out of the measure; the button is at least
  // 50 quarters of cx wide, or the caption plus 8 px.
  const QSize button(std::max(Scaled(50, cx, 4), metrics.horizontalAdvance(shown_caption) + 8),
                     Scaled(14, cy, 8));

  // With a zero height and TextWordWrap, the box only bounds the width: the text wraps at half the
  // screen and the result's height is that of all its lines.
  const QRect measured =
      metrics.boundingRect(QRect(0, 0, screen_width / 2, 0), kMessageTextFlags, text);
  const QSize text_size(measured.width(), measured.height());

  MessageLayout layout;
  layout.client = QSize(std::max(text_size.width(), button.width()) + 2 * h_margin,
                        text_size.height() + button.height() + v_spacing + 2 * v_margin);
  layout.text = QRect(QPoint(h_margin, v_margin), text_size);
  // The button is centred in the client across its width and sits v_spacing below the text.
  layout.button = QRect(QPoint((layout.client.width() - button.width()) / 2,
                               text_size.height() + v_margin + v_spacing),
                        button);
  return layout;
}

QPoint MessagePosition(const QSize& box, const QRect& screen, int x, int y) {
  // On a 1920 by 1080 screen, a 300 by 200 box centres at (810, 440); x = -1 keeps 810.
  QPoint position(screen.left() + (screen.width() - box.width()) / 2,
                  screen.top() + (screen.height() - box.height()) / 2);
  if (x >= 0)
    position.setX(x);
  if (y >= 0)
    position.setY(y);
  return position;
}

QString MessageCopyText(const QString& title, const QString& message,
                        const QString& button_caption) {
  const QString rule = QString(27, QLatin1Char('-')) + QLatin1Char('\n');
  QString captions = button_caption;
  captions.remove(QLatin1Char('&'));
  return rule + title + QLatin1Char('\n') + rule + message + QLatin1Char('\n') + rule + captions +
         QStringLiteral("   \n") + rule;
}

}  // namespace sorbane
