#include "application.h"

#include <QFontDatabase>
#include <QProxyStyle>
#include <cstdio>

#include "images.h"
#include "window_size_cap.h"

namespace sorbane {

namespace {

// Loaded from the fonts-liberation package by path, so that the look does not
// depend on what the desktop's font configuration offers.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
};
constexpr const char* kFontFamily = "Liberation Sans";
constexpr int kFontPixels = 11;

constexpr int kHintWakeUpMs = 500;

// Hints come up after the pointer has rested 500 ms on a control.
class HintTimingStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_ToolTip_WakeUpDelay)
      return kHintWakeUpMs;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  for (const char* file : kFontFiles)
    QFontDatabase::addApplicationFont(QString::fromLatin1(file));
  setFont(WindowFont());
  setStyle(new HintTimingStyle);
  setWindowIcon(ProgramIcon());
  // Only Terminate ends the program, never the closing of a box.
  setQuitOnLastWindowClosed(false);
  new WindowSizeCap(this);
}

void TApplication::Terminate() {
  terminated_ = true;
  // Leaves the main loop, and any box's loop, as soon as control returns to it.
  exit(0);
}

void TApplication::ReportOnStandardError(const QString& message) {
  failed_ = true;
  const QByteArray line = (applicationName() + QStringLiteral(": ") + message).toLocal8Bit();
  std::fprintf(stderr, "%s\n", line.constData());
  std::fflush(stderr);
}

TApplication& TApplication::Instance() {
  return *qobject_cast<TApplication*>(QCoreApplication::instance());
}

QFont WindowFont() {
  QFont font(QString::fromLatin1(kFontFamily));
  font.setPixelSize(kFontPixels);
  return font;
}

}  // namespace sorbane
