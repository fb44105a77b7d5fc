// Speed of runs of 100 000 draws in the real main window, with the
// statistics window open and without it, side by side in one process: in
// each round the window is opened, follows two runs (the first after it
// opened, which lays out and paints each figure for the first time, and the
// next one, as most runs are), and is closed for a run without it; every other round
// begins with the run without it, so that neither comes always first. For
// each kind of run it prints the time per draw, the frames painted and the
// longest time between two looks for pending events, and how many of the
// looks between frames found some and processed them; with the window
// open, its refreshes during the runs, their rate and their cost, painting
// included; and for the next runs, how much longer a draw took than in the
// run without the window beside it. With no argument it measures on the
// offscreen platform and then, when Xvfb is installed, on an X server of its
// own, on a display that the server picks free.
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#include "application.h"
#include "form1_window.h"
#include "input_box.h"
#include "statistics_window.h"

namespace {

using namespace sorbane;

constexpr int kDraws = 100000;
constexpr int kRounds = 10;

// The main window, timing each processing of pending events and counting
// the repaints of the whole window; with the statistics window open, the
// cost of its refresh and painting at each processing that changed it.
class MeasuredForm1 : public TForm1 {
 public:
  std::vector<qint64> gaps_ns;  // from the start of one processing to the next
  std::vector<qint64> statistics_ns;
  TStatisticsForm* statistics = nullptr;
  int frames = 0;
  int processings_between_frames = 0;
  // The frames of the run, at which the main window paints what changed,
  // and those at which the statistics window refreshed.
  int run_frames = 0;
  int frames_followed = 0;

  MeasuredForm1() { clock_.start(); }

  void BeginRun() {
    frames = 0;
    gaps_ns.clear();
    statistics_ns.clear();
    last_ns_ = -1;
    processings_between_frames = 0;
    run_frames = 0;
    frames_followed = 0;
  }

  // Pending events are looked for after each draw, and processed at frames
  // without a look: the gaps are between two of these.
  bool EventsPending() override {
    MarkLook();
    const bool pending = TForm1::EventsPending();
    processings_between_frames += pending;
    return pending;
  }

  void ProcessPendingEvents(bool frame_due) override {
    if (frame_due)
      MarkLook();
    const TStatisticsForm::Tally before =
        statistics ? statistics->Refreshes() : TStatisticsForm::Tally();
    TForm1::ProcessPendingEvents(frame_due);
    if (!statistics)
      return;
    if (statistics->Refreshes().nanoseconds != before.nanoseconds)
      statistics_ns.push_back(statistics->Refreshes().nanoseconds - before.nanoseconds);
    run_frames += frame_due;
    frames_followed += frame_due && statistics->Refreshes().refreshes != before.refreshes;
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest)
      ++frames;
    return TForm1::event(event);
  }

 private:
  void MarkLook() {
    const qint64 now = clock_.nsecsElapsed();
    if (last_ns_ >= 0)
      gaps_ns.push_back(now - last_ns_);
    last_ns_ = now;
  }

  QElapsedTimer clock_;
  qint64 last_ns_ = -1;
};

// Opens the statistics window from the main window's background menu, asked
// for from the keyboard: wherever the window system has put and sized the
// main window.
TStatisticsForm* OpenStatistics(TForm1& form1) {
  const QPoint centre = form1.rect().center();
  QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, form1.mapToGlobal(centre));
  QApplication::sendEvent(&form1, &event);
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

// The figures of the runs of one kind, added up.
struct Runs {
  int count = 0;
  double seconds = 0;
  int frames = 0;
  int run_frames = 0;
  int frames_followed = 0;
  int refreshes = 0;
  qint64 refresh_ns = 0;
  qint64 painting_ns = 0;
  qint64 longest_gap_ns = 0;
  long long processings_between_frames = 0;
  std::vector<qint64> each_refresh_ns;
  std::vector<double> us_per_draw;
  // Bytes in use after each run, as malloc counts them: the blocks it maps
  // apart too, since a large block freed makes it keep the next ones in the
  // heap instead (a window's pixels, offscreen), which is no growth.
  std::vector<std::size_t> heap;

  void Add(const MeasuredForm1& form1, double run_seconds, const TStatisticsForm::Tally* before,
           const TStatisticsForm* window) {
    ++count;
    seconds += run_seconds;
    frames += form1.frames;
    us_per_draw.push_back(run_seconds * 1e6 / kDraws);
    const struct mallinfo2 in_use = mallinfo2();
    heap.push_back(in_use.uordblks + in_use.hblkhd);
    for (const qint64 gap : form1.gaps_ns)
      longest_gap_ns = std::max(longest_gap_ns, gap);
    processings_between_frames += form1.processings_between_frames;
    if (window) {
      run_frames += form1.run_frames;
      frames_followed += form1.frames_followed;
      refreshes += window->Refreshes().refreshes - before->refreshes;
      refresh_ns += window->Refreshes().nanoseconds - before->nanoseconds;
      painting_ns += window->Refreshes().painting_nanoseconds - before->painting_nanoseconds;
      each_refresh_ns.insert(each_refresh_ns.end(), form1.statistics_ns.begin(),
                             form1.statistics_ns.end());
    }
  }

  void Print(const char* kind, const Runs* beside) const {
    QString refreshed;
    if (refreshes > 0 || !each_refresh_ns.empty()) {
      std::vector<qint64> each = each_refresh_ns;
      std::sort(each.begin(), each.end());
      refreshed = QString::asprintf(
          "; statistics refreshed %d (%.0f/s) at %d of the runs' %d frames, %.0f us each "
          "(painting %.0f us), %.1f %% of the run (median %.0f us, longest %.0f us)",
          refreshes, refreshes / seconds, frames_followed, run_frames,
          refreshes ? refresh_ns / 1e3 / refreshes : 0.0,
          refreshes ? painting_ns / 1e3 / refreshes : 0.0, refresh_ns / 1e7 / seconds,
          each.empty() ? 0.0 : each[each.size() / 2] / 1e3, each.empty() ? 0.0 : each.back() / 1e3);
    }
    QString against;
    if (beside) {
      // Each run against the run without the window in the same round.
      std::vector<double> ratios;
      for (int i = 0; i < count; ++i)
        ratios.push_back(us_per_draw[i] / beside->us_per_draw[i] - 1);
      double mean = 0;
      for (const double r : ratios)
        mean += r / count;
      double variance = 0;
      for (const double r : ratios)
        variance += (r - mean) * (r - mean) / std::max(1, count - 1);
      std::sort(ratios.begin(), ratios.end());
      against = QString::asprintf(
          "; a draw %+.1f %% against the run without the window beside it (median %+.1f %%, "
          "standard error %.1f %%)",
          mean * 100, ratios[ratios.size() / 2] * 100, std::sqrt(variance / count) * 100);
    }
    std::printf(
        "%-9s %-30s %d runs of %d draws: %.2f us/draw; frames painted %d (%.0f/s)%s%s; longest "
        "gap between two looks for events %.2f ms; processings between frames %lld; heap in use "
        "after the first run %zu KB, after the last %zu KB\n",
        qPrintable(QGuiApplication::platformName()), kind, count, kDraws,
        seconds * 1e6 / kDraws / count, frames, frames / seconds, qPrintable(refreshed),
        qPrintable(against), longest_gap_ns / 1e6, processings_between_frames, heap.front() / 1024,
        heap.back() / 1024);
  }
};

int Measure(int argc, char** argv) {
  // The program keeps its settings in the current folder: the windows open
  // where a new player's would, whatever was measured there before.
  QTemporaryDir folder;
  if (!folder.isValid() || !QDir::setCurrent(folder.path())) {
    std::fprintf(stderr, "no folder of its own to measure in\n");
    return 1;
  }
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
  int runs = 0;
  const auto run = [&](Runs* into) {
    TStatisticsForm* window = form1.statistics;
    QTest::mousePress(c.Button6, Qt::LeftButton, Qt::ShiftModifier);
    form1.BeginRun();
    const TStatisticsForm::Tally before = window ? window->Refreshes() : TStatisticsForm::Tally();
    QElapsedTimer total;
    total.start();
    QTest::mouseRelease(c.Button6, Qt::LeftButton, Qt::ShiftModifier);  // the run
    const double seconds = total.nsecsElapsed() / 1e9;
    ++runs;
    if (form1.State().DrawCount != runs * kDraws + 1 || form1.gaps_ns.empty()) {
      std::fprintf(stderr, "run %d made %d draws instead of %d\n", runs,
                   form1.State().DrawCount - 1 - (runs - 1) * kDraws, kDraws);
      return false;
    }
    if (into)
      into->Add(form1, seconds, &before, window);
    return true;
  };

  Runs without, first, next;
  if (!run(nullptr))  // the main window's own first painting of a run
    return 1;
  for (int round = 0; round < kRounds; ++round) {
    if (round % 2 == 1 && !run(&without))
      return 1;
    form1.statistics = OpenStatistics(form1);
    if (!form1.statistics) {
      std::fprintf(stderr, "the statistics window did not open (round %d)\n", round + 1);
      return 1;
    }
    if (!run(&first) || !run(&next))
      return 1;
    form1.statistics->close();  // and deleted
    form1.statistics = nullptr;
    QTest::qWait(50);
    if (round % 2 == 0 && !run(&without))
      return 1;
  }
  without.Print("without the statistics window", nullptr);
  first.Print("statistics, first run", nullptr);
  next.Print("statistics, next run", &without);
  std::fflush(stdout);
  return 0;
}

int RunOn(const QString& program, const QString& platform, const QString& display) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  if (!display.isEmpty())
    env.insert(QStringLiteral("DISPLAY"), display);
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  child.start(program, {QStringLiteral("--measure")});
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
  int failures = RunOn(program, QStringLiteral("offscreen"), QString()) != 0;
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
  failures += RunOn(program, QStringLiteral("xcb"), display) != 0;
  server.terminate();
  server.waitForFinished();
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && QByteArray(argv[1]) == "--measure")
    return Measure(argc, argv);
  QCoreApplication launcher(argc, argv);
  return MeasureEverywhere(QCoreApplication::applicationFilePath());
}
