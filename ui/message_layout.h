#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QFontMetrics;

namespace sorbane {

// Where everything of a message box goes, in client coordinates.
struct MessageLayout {
  QSize client;
  QRect text;
  QRect button;
};

// The flags with which a message's text is both measured and drawn.
inline constexpr int kMessageTextFlags =
    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;

// Margins and spacing come from the average width and the height of the
// letters A to Z and a to z in the box's font; the text wraps within half the
// screen's width.
MessageLayout LayOutMessage(const QFontMetrics& metrics, const QString& text,
                            const QString& button_caption, int screen_width);

// The box's top-left corner: centred on the screen, then each of x and y that
// is 0 or more replaces the centred value on its axis.
QPoint MessagePosition(const QSize& box, const QRect& screen, int x, int y);

// What Ctrl+C puts on the clipboard: rules of 27 hyphens around the title,
// the message and the button captions (without "&", each followed by three
// blanks), each item ending its line.
QString MessageCopyText(const QString& title, const QString& message,
                        const QString& button_caption);

}  // namespace sorbane
