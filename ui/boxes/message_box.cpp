/*
 * Shows a plain-text message in a modal box that the layout code of message_layout.h sizes and
 * places. LayOut gives that code the window font's metrics and a function that measures the text.
 * TMessageForm takes its fixed size, its text rectangle and its single button from the result. Its
 * Place gives BoxWindow a placement that MessageBoxCorner computes from the box's outer size.
 * ShowMessageAt builds, places and runs one box for each message, unless the program is
 * terminating.
 */
#include "message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "application.h"
#include "box_placement.h"
#include "box_texts.h"
#include "box_window.h"
#include "message_layout.h"
#include "qt_text.h"
#include "window_keys.h"

namespace sorbane {

namespace {

const QString kButtonCaption = QString::fromLatin1(kMessageButtonCaption);

// The flags with which a message's text is both measured and drawn.
int TextFlags(bool break_words) {
  // TextWrapAnywhere is added only when the layout sets break_words, so that a word longer than
  // the line may be split.
  return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs |
         (break_words ? Qt::TextWrapAnywhere : 0);
}

WindowBounds BoundsOf(const QRect& r) {
  return {r.left(), r.top(), r.width(), r.height()};
}

QRect RectOf(const WindowBounds& b) {
  return {b.left, b.top, b.width, b.height};
}

MessageLayout LayOut(const QFontMetrics& metrics, const QString& text, const QSize& max_client) {
  // The layout gets the advance of kMessageLetters, the line height and the advance of the button
  // caption as its basic sizes.
  const MessageMetrics sizes =
      MessageMetricsFor(metrics.horizontalAdvance(QString::fromLatin1(kMessageLetters)),
                        metrics.height(), metrics.horizontalAdvance(kButtonCaption));
  // Measures the text wrapped at the given width; the zero height lets boundingRect grow downwards
  // as far as the text needs.
  const auto measure = [&](int width, bool break_words) {
    const QSize size =
        metrics.boundingRect(QRect(0, 0, width, 0), TextFlags(break_words), text).size();
    return BoxSize{size.width(), size.height()};
  };
  const QScreen& primary = *QGuiApplication::primaryScreen();
  return LayOutMessage(sizes, measure, metrics.lineSpacing(), primary.geometry().width(),
                       {max_client.width(), max_client.height()});
}

// The message, drawn with the very flags it was measured with. A label, so
// that a screen reader reads the text.
class MessageText : public QLabel {
 public:
  MessageText(const QString& text, int flags, QWidget* parent) : QLabel(parent), flags_(flags) {
    setTextFormat(Qt::PlainText);
    setText(text);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Draws with the layout's own flags instead of QLabel's painting, so the wrapping on screen
    // matches what LayOut measured.
    painter.drawText(rect(), flags_, text());
  }

 private:
  int flags_;
};

class TMessageForm : public QDialog {
 public:
  explicit TMessageForm(const QString& text)
      : text_(text), window_(new BoxWindow(this, [this] { close(); })) {
    setWindowTitle(TApplication::Instance().Title());

    // However long the message, the box and its button stay on the screen.
    const QSize max_client = window_->WorkArea().size().shrunkBy(window_->Frame());
    layout_ = LayOut(fontMetrics(), text, max_client);
    setFixedSize(layout_.client.width, layout_.client.height);
    (new MessageText(text, TextFlags(layout_.break_words), this))
        ->setGeometry(RectOf(layout_.text));

    // Both the default and the cancel button: Enter, Esc and Space close the box.
    auto* ok = new QPushButton(kButtonCaption, this);
    ok->setGeometry(RectOf(layout_.button));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  }

  void Place(int x, int y) {
    // Called again whenever BoxWindow learns a new frame, with the caller's x, y, both screen
    // rectangles and the layout.
    window_->Place([this, x, y](const QSize& outer) {
      const BoxCorner corner = MessageBoxCorner(
          {outer.width(), outer.height()}, BoundsOf(QGuiApplication::primaryScreen()->geometry()),
          BoundsOf(window_->WorkArea()), x, y, layout_);
      return QPoint(corner.left, corner.top);
    });
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Only Ctrl with C and no other modifier copies. It beeps and puts the title, the text and the
    // button caption on the clipboard, in the form that MessageCopyText builds.
    if (event->key() == Qt::Key_C && event->modifiers() == Qt::ControlModifier) {
      QApplication::beep();
      QGuiApplication::clipboard()->setText(
          FromGame(MessageCopyText(ToGame(windowTitle()), ToGame(text_), ToGame(kButtonCaption))));
      return;
    }
    if (IsCloseCommand(*event)) {
      close();
      return;
    }
    QDialog::keyPressEvent(event);
  }

 private:
  QString text_;
  BoxWindow* window_;
  MessageLayout layout_;
};

}  // namespace

void ShowMessageAt(const QString& text, int x, int y) {
  // Once the program is terminating the message is dropped and no box is built.
  if (TApplication::Instance().Terminated())
    return;
  // The box lives on the stack, so each message gets a new form, which is freed when exec returns.
  TMessageForm box(text);
  box.Place(x, y);
  box.exec();
}

}  // namespace sorbane
