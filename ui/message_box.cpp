#include "message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "application.h"
#include "message_layout.h"
#include "window_keys.h"

namespace sorbane {

namespace {

const QString kButtonCaption = QStringLiteral("OK");

// The message, drawn with the very flags it was measured with. A label, so
// that a screen reader reads the text.
class MessageText : public QLabel {
 public:
  MessageText(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), kMessageTextFlags, text());
  }
};

class TMessageForm : public QDialog {
 public:
  explicit TMessageForm(const QString& text) : text_(text) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(TApplication::Instance().Title());

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const MessageLayout layout = LayOutMessage(fontMetrics(), text, kButtonCaption, screen.width());
    setFixedSize(layout.client);
    (new MessageText(text, this))->setGeometry(layout.text);

    // Both the default and the cancel button: Enter, Esc and Space close the box.
    auto* ok = new QPushButton(kButtonCaption, this);
    ok->setGeometry(layout.button);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  }

  void Place(int x, int y) {
    winId();  // the frame, where the platform knows it before showing
    const QSize outer = size().grownBy(windowHandle()->frameMargins());
    move(MessagePosition(outer, QGuiApplication::primaryScreen()->geometry(), x, y));
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_C && event->modifiers() == Qt::ControlModifier) {
      QApplication::beep();
      QGuiApplication::clipboard()->setText(MessageCopyText(windowTitle(), text_, kButtonCaption));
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
};

}  // namespace

void ShowMessageAt(const QString& text, int x, int y) {
  if (TApplication::Instance().Terminated())
    return;
  TMessageForm box(text);
  box.Place(x, y);
  box.exec();
}

}  // namespace sorbane
