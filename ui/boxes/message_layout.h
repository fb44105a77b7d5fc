#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QFontMetrics;

namespace sorbane {

// The flags with which a message's text is both measured and drawn.
inline constexpr int kMessageTextFlags =
    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;

// Where everything of a message box goes, in client coordinates, and the
// flags that the text is drawn with.
struct MessageLayout {
  QSize client;
  QRect text;
  QRect button;
  int text_flags = kMessageTextFlags;
  // The axes on which the text had to be cut to keep within the limit.
  Qt::Orientations cut;
};

// Margins and spacing come from the average width and the height of the
// letters A to Z and a to z in the box's font; the text wraps within half the
// screen's width. A word too long for that width is broken where the line
// ends. The client area never outgrows max_client: the text block is cut
// (at a whole line) so that the button keeps its place below it.
MessageLayout LayOutMessage(const QFontMetrics& metrics, const QString& text,
                            const QString& button_caption, int screen_width,
                            const QSize& max_client);

// The box's outer top-left corner: centred on the screen, then each of x and
// y that is 0 or more replaces the centred value on its axis. On an axis where
// its text was cut, the box starts where the available area does, so that all
// of it shows.
QPoint MessagePosition(const QSize& box, const QRect& screen, const QRect& available, int x, int y,
                       Qt::Orientations cut = {});

// What Ctrl+C puts on the clipboard: rules of 27 hyphens around the title,
// the message and the button captions (without "&", each followed by three
// blanks), each item ending its line.
QString MessageCopyText(const QString& title, const QString& message,
                        const QString& button_caption);

}  // namespace sorbane
