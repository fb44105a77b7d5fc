#include "message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "application.h"
#include "box_window.h"
#include "message_layout.h"
#include "window_keys.h"

namespace sorbane {

namespace {

const QString kButtonCaption = QStringLiteral("OK");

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
    const QScreen& screen = *QGuiApplication::primaryScreen();
    const QSize max_client = screen.availableGeometry().size().shrunkBy(window_->Frame());
    const MessageLayout layout =
        LayOutMessage(fontMetrics(), text, kButtonCaption, screen.geometry().width(), max_client);
    setFixedSize(layout.client);
    cut_ = layout.cut;
    (new MessageText(text, layout.text_flags, this))->setGeometry(layout.text);

    // Both the default and the cancel button: Enter, Esc and Space close the box.
    auto* ok = new QPushButton(kButtonCaption, this);
    ok->setGeometry(layout.button);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  }

  void Place(int x, int y) {
    window_->Place([x, y, cut = cut_](const QSize& outer) {
      const QScreen& screen = *QGuiApplication::primaryScreen();
      return MessagePosition(outer, screen.geometry(), screen.availableGeometry(), x, y, cut);
    });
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
  BoxWindow* window_;
  Qt::Orientations cut_;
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
