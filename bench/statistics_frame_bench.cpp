// The statistics window's cost per frame of a run, on a workload that does
// not depend on the machine's speed: the same seeded runs of 100 000 draws,
// with the window refreshed and painted every 7 000 draws (about a frame of
// ui_run_bench) and timed in this thread's processor time. Its figures vary
// less from one run to the next than a run timed against the display's
// frames, which makes it the bench to compare two versions of the window.
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "game.h"
#include "statistics_window.h"
#include "storing_view.h"

namespace {

using namespace sorbane;

constexpr int kDrawsPerFrame = 7000;
constexpr int kRuns = 20;

qint64 ThreadNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// The same seed at every start.
class FixedClock : public Clock {
 public:
  TimeOfDay NowUtc() override { return {12, 34, 56, 789}; }
};

// The main window, which at every frame's worth of draws refreshes the
// statistics window and lets it paint.
class FrameView : public StoringView {
 public:
  TStatisticsForm* window = nullptr;
  std::vector<qint64> frame_ns;

  void ProcessMessages() override {
    if (!window || ++draws_ % kDrawsPerFrame != 0)
      return;
    const qint64 start = ThreadNanoseconds();
    window->Refresh();
    QCoreApplication::processEvents();  // the layout and the painting it asked for
    frame_ns.push_back(ThreadNanoseconds() - start);
  }

 private:
  int draws_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  // Offscreen unless told otherwise: the figures are the program's own work.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // The number of runs, 20 unless given.
  const QStringList arguments = QCoreApplication::arguments();
  const int runs = arguments.size() > 1 ? std::max(1, arguments[1].toInt()) : kRuns;
  FrameView view;
  FixedClock clock;
  Game game(view, clock);
  game.StartupReset();
  game.MutableState().StopThreshold = INT32_MAX;
  std::vector<qint64> first, later;
  for (int run = 0; run < runs; ++run) {
    game.NewCombination();
    game.Draw();
    // A window opened on one draw, shown and painted before the run.
    TStatisticsForm window(game, nullptr);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
      std::fprintf(stderr, "the window was never shown\n");
      return 1;
    }
    QCoreApplication::processEvents();
    view.window = &window;
    view.frame_ns.clear();
    game.RunPressed(false, true);
    game.Run(kThousandRun);
    view.window = nullptr;
    // The first run pays for what the process keeps for later ones: the
    // fonts and their glyphs. Each run's window lays its texts out anew.
    std::vector<qint64>& into = run == 0 ? first : later;
    into.insert(into.end(), view.frame_ns.begin(), view.frame_ns.end());
  }
  const auto report = [](const char* what, std::vector<qint64> ns) {
    if (ns.empty())
      return;
    std::sort(ns.begin(), ns.end());
    qint64 sum = 0;
    for (const qint64 n : ns)
      sum += n;
    std::printf("%-10s frames %4zu: %.0f us each (median %.0f us, p90 %.0f us)\n", what, ns.size(),
                sum / 1e3 / ns.size(), ns[ns.size() / 2] / 1e3, ns[ns.size() * 9 / 10] / 1e3);
  };
  report("first run", first);
  report("later runs", later);
  return 0;
}
