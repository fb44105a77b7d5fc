// Speed of two runs of 100 000 draws in the real main window, one after the
// other: microseconds per draw, frames painted, and the longest time between
// two processings of pending events; with the statistics window open, its
// refreshes during each run, their rate and their cost, painting included. With no argument it
// measures on the offscreen platform and then, when Xvfb is installed, on an X
// server of its own, on a display that the server picks free; each without and
// then with the statistics window open.
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include <unistd.h>

#include "Unit1.h"
#include "application.h"
#include "saisir.h"
#include "statistics_form.h"

namespace {

using namespace sorbane;

constexpr int kDraws = 100000;
constexpr int kRuns = 2;

// The main window, timing each processing of pending events and counting
// the repaints of the whole window; with the statistics window open, the
// cost of its refresh and painting at each processing that changed it.
class MeasuredForm1 : public TForm1 {
 public:
  std::vector<qint64> gaps_ns;  // from the start of one processing to the next
  std::vector<qint64> statistics_ns;
  TStatisticsForm* statistics = nullptr;
  int frames = 0;

  MeasuredForm1() { clock_.start(); }

  void ProcessMessages() override {
    const qint64 now = clock_.nsecsElapsed();
    if (last_ns_ >= 0)
      gaps_ns.push_back(now - last_ns_);
    last_ns_ = now;
    const qint64 before = statistics ? statistics->Refreshes().nanoseconds : 0;
    TForm1::ProcessMessages();
    if (statistics && statistics->Refreshes().nanoseconds != before)
      statistics_ns.push_back(statistics->Refreshes().nanoseconds - before);
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest)
      ++frames;
    return TForm1::event(event);
  }

 private:
  QElapsedTimer clock_;
  qint64 last_ns_ = -1;
};

// Opens the statistics window from the main window's background menu.
TStatisticsForm* OpenStatistics(TForm1& form1) {
  const QPoint background(420, 305);
  QWidget* target = form1.childAt(background);
  if (!target)
    return nullptr;
  QContextMenuEvent event(QContextMenuEvent::Mouse, target->mapFrom(&form1, background),
                          form1.mapToGlobal(background));
  QApplication::sendEvent(target, &event);
  auto* menu = form1.findChild<QMenu*>(QStringLiteral("BackgroundMenu"));
  if (!menu || menu->actions().isEmpty())
    return nullptr;
  menu->actions().first()->trigger();
  menu->hide();
  // The window is shown and painted before the run, as a player opens it first.
  auto* window = form1.findChild<TStatisticsForm*>(QStringLiteral("StatisticsForm"));
  return window && QTest::qWaitForWindowExposed(window) && (QTest::qWait(200), true) ? window
                                                                                     : nullptr;
}

int Measure(int argc, char** argv, bool statistics) {
  TApplication application(argc, argv);
  application.SetTitle(QStringLiteral("Sorbane et combinaisons"));
  MeasuredForm1 form1;
  Form1 = &form1;
  TForm2 form2;
  Form2 = &form2;
  form1.show();
  if (!QTest::qWaitForWindowExposed(&form1)) {
    std::fprintf(stderr, "the window was never shown\n");
    return 1;
  }

  const Form1Controls& c = form1.Controls();
  c.CheckBox1->setChecked(true);  // no alert box stops the run
  c.Button2->click();
  // One draw first, so that an open statistics window shows figures, as it
  // does for all but the first draw of a combination.
  c.Button1->click();
  TStatisticsForm* window = statistics ? OpenStatistics(form1) : nullptr;
  if (statistics && !window) {
    std::fprintf(stderr, "the statistics window did not open\n");
    return 1;
  }
  form1.statistics = window;
  // The first run after the window opened, which lays out its counts as
  // they gain digits, and the next one, as most runs are.
  for (int run = 1; run <= kRuns; ++run) {
    QTest::mousePress(c.Button6, Qt::LeftButton, Qt::ShiftModifier);
    form1.frames = 0;
    form1.gaps_ns.clear();
    form1.statistics_ns.clear();
    const TStatisticsForm::Tally before = window ? window->Refreshes() : TStatisticsForm::Tally();
    QElapsedTimer total;
    total.start();
    QTest::mouseRelease(c.Button6, Qt::LeftButton, Qt::ShiftModifier);  // the run
    const double seconds = total.nsecsElapsed() / 1e9;
    QString refreshed;
    if (window) {
      const int count = window->Refreshes().refreshes - before.refreshes;
      const qint64 ns = window->Refreshes().nanoseconds - before.nanoseconds;
      std::vector<qint64> each = form1.statistics_ns;
      std::sort(each.begin(), each.end());
      refreshed = QString::asprintf(
          "; statistics refreshed %d (%.0f/s), %.0f us each, %.1f %% of the run (median %.0f "
          "us, longest %.0f us)",
          count, count / seconds, count ? ns / 1e3 / count : 0.0, ns / 1e7 / seconds,
          each.empty() ? 0.0 : each[each.size() / 2] / 1e3, each.empty() ? 0.0 : each.back() / 1e3);
    }

    std::vector<qint64> gaps = form1.gaps_ns;
    if (form1.State().DrawCount != run * kDraws + 1 || gaps.empty()) {
      std::fprintf(stderr, "run %d made %d draws instead of %d\n", run,
                   form1.State().DrawCount - 1 - (run - 1) * kDraws, kDraws);
      return 1;
    }
    std::sort(gaps.begin(), gaps.end());
    std::printf(
        "%-9s %-12s run %d: draws %d in %.2f s: %.1f us/draw median, %.1f us mean, %.1f us p99; "
        "frames painted %d (%.0f/s)%s; longest gap between two processings %.2f ms\n",
        qPrintable(QGuiApplication::platformName()), statistics ? "statistics" : "", run, kDraws,
        seconds, gaps[gaps.size() / 2] / 1e3, seconds * 1e6 / kDraws,
        gaps[gaps.size() * 99 / 100] / 1e3, form1.frames, form1.frames / seconds,
        qPrintable(refreshed), gaps.back() / 1e6);
    std::fflush(stdout);
  }
  return 0;
}

int RunOn(const QString& program, const QString& platform, const QString& display,
          const QStringList& options) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  if (!display.isEmpty())
    env.insert(QStringLiteral("DISPLAY"), display);
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  child.start(program, QStringList{QStringLiteral("--measure")} + options);
  child.waitForFinished(-1);
  return child.exitCode();
}

// Starts Xvfb on a display that it picks itself among the free ones
// (-displayfd), so that the measure never runs on another server; gives the
// display's name, or nothing when the server did not start.
QString StartOwnServer(QProcess& server, const QString& xvfb) {
  int fds[2];
  if (pipe(fds) != 0)
    return {};
  server.setChildProcessModifier([fd = fds[1]] { dup2(fd, 3); });
  server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("3"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1280x800x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  close(fds[1]);
  QString display;
  if (server.waitForStarted()) {
    // The server writes its display number once it accepts connections.
    char number[16] = {};
    const ssize_t got = read(fds[0], number, sizeof number - 1);
    if (got > 0)
      display = QStringLiteral(":") + QString::fromLatin1(number, got).trimmed();
  }
  close(fds[0]);
  return display;
}

int MeasureEverywhere(const QString& program) {
  const auto both = [&](const QString& platform, const QString& display) {
    return (RunOn(program, platform, display, {}) != 0) +
           (RunOn(program, platform, display, {QStringLiteral("--statistics")}) != 0);
  };
  int failures = both(QStringLiteral("offscreen"), QString());
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  if (xvfb.isEmpty()) {
    std::printf("xcb       not measured: Xvfb is not installed\n");
    return failures;
  }
  QProcess server;
  const QString display = StartOwnServer(server, xvfb);
  if (display.isEmpty()) {
    std::printf("xcb       not measured: Xvfb did not start\n");
    return failures;
  }
  failures += both(QStringLiteral("xcb"), display);
  server.terminate();
  server.waitForFinished();
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && QByteArray(argv[1]) == "--measure")
    return Measure(argc, argv, argc > 2 && QByteArray(argv[2]) == "--statistics");
  QCoreApplication launcher(argc, argv);
  return MeasureEverywhere(QCoreApplication::applicationFilePath());
}
