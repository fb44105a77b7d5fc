// Speed of a run of 100 000 draws in the real main window of the Windows
// program: microseconds per draw (median and mean of the time between two
// processings of pending messages, and overall), frames painted, and the
// longest pause between two processings. Run under Wine on an X server by
// bench/wine_run_bench.sh, or on Windows as it is.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "application.h"
#include "form1_table.h"
#include "form1_window.h"
#include "input_box.h"

namespace {

using namespace sorbane;

constexpr int kDraws = 100000;

double Seconds(LONGLONG ticks) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(ticks) / static_cast<double>(frequency.QuadPart);
}

LONGLONG Now() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

// The main window, timing each look for pending messages (taken after each
// draw but those that end on a frame) and each processing of them, apart for
// the processings that paint a frame.
class MeasuredForm1 : public TForm1 {
 public:
  using TForm1::TForm1;
  std::vector<LONGLONG> gaps;
  LONGLONG looking = 0;
  LONGLONG pumping = 0;   // processings without a frame
  LONGLONG painting = 0;  // processings with one
  long long looks = 0;
  long long pumps = 0;

  bool EventsPending() override {
    const LONGLONG now = Mark();
    const bool pending = TForm1::EventsPending();
    looking += Now() - now;
    ++looks;
    return pending;
  }

  void ProcessPendingEvents(bool frame_due) override {
    const LONGLONG now = frame_due ? Mark() : Now();
    TForm1::ProcessPendingEvents(frame_due);
    if (frame_due) {
      painting += Now() - now;
    } else {
      pumping += Now() - now;
      ++pumps;
    }
  }

 private:
  LONGLONG Mark() {
    const LONGLONG now = Now();
    if (last_ >= 0)
      gaps.push_back(now - last_);
    last_ = now;
    return now;
  }

  LONGLONG last_ = -1;
};

HWND Control(const TForm1& form, const char* name) {
  const auto& table = Form1ControlTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (std::string_view(table[i].name) == name)
      return GetDlgItem(form.Handle(), 1000 + static_cast<int>(i));
  }
  return nullptr;
}

// Nanoseconds that each way of looking for messages costs, with nothing in
// the queue: what a run pays after each draw between two frames.
template <typename Look>
double EmptyQueueCost(Look look) {
  constexpr int kLooks = 20000;
  Application::Instance().ProcessPending();
  const LONGLONG start = Now();
  for (int i = 0; i < kLooks; ++i)
    look();
  return Seconds(Now() - start) * 1e9 / kLooks;
}

void PrintLookCosts() {
  MSG msg;
  const double status = EmptyQueueCost([] { return GetQueueStatus(QS_ALLINPUT); });
  const double peek =
      EmptyQueueCost([&msg] { return PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE); });
  const double processing = EmptyQueueCost([] { Application::Instance().ProcessPending(); });
  std::printf(
      "a look with the queue empty: GetQueueStatus %.0f ns, PeekMessageW(PM_NOREMOVE) %.0f ns, "
      "processing everything pending %.0f ns\n",
      status, peek, processing);
}

}  // namespace

int main() {
  Application application(GetModuleHandleW(nullptr));
  TForm2 form2;
  MeasuredForm1 form1(application.Handle(), form2);
  form2.Create(form1.Handle(), form1.Dpi());
  form1.Show();
  application.ProcessPending();
  PrintLookCosts();
  // No alert and no stop may hold the run.
  SendMessageW(Control(form1, "CheckBox1"), BM_SETCHECK, BST_CHECKED, 0);
  Form1Controller& controller = form1.Controller();
  controller.Click(Form1Button::Button2);
  controller.GetGame().MutableState().StopThreshold = 0x7FFFFFFF;
  controller.MouseDown(Form1Button::Button6, kShiftKey);  // 100 000 draws

  const LONGLONG start = Now();
  controller.Click(Form1Button::Button6);
  const LONGLONG elapsed = Now() - start;
  const int draws = controller.State().DrawCount;

  std::vector<LONGLONG> gaps = form1.gaps;
  std::sort(gaps.begin(), gaps.end());
  const double median_us = gaps.empty() ? 0 : Seconds(gaps[gaps.size() / 2]) * 1e6;
  const double longest_ms = gaps.empty() ? 0 : Seconds(gaps.back()) * 1e3;
  const double total_s = Seconds(elapsed);
  std::printf("Windows program, run of %d draws (%d made)\n", kDraws, draws);
  std::printf("  per draw: median %.2f us, mean %.2f us\n", median_us,
              total_s * 1e6 / std::max(draws, 1));
  std::printf("  frames painted: %lld in %.2f s (%.1f per second)\n", controller.FramesShown(),
              total_s, static_cast<double>(controller.FramesShown()) / total_s);
  std::printf("  longest pause between two looks for messages: %.2f ms\n", longest_ms);
  std::printf("  looks for messages: %lld, %.2f us each; %lld found some\n", form1.looks,
              Seconds(form1.looking) * 1e6 / static_cast<double>(std::max(form1.looks, 1LL)),
              form1.pumps);
  std::printf(
      "  processing of messages: %.2f us each without a frame, %.2f ms each with one;"
      " the rest (draws, display fields) %.2f us per draw\n",
      Seconds(form1.pumping) * 1e6 / static_cast<double>(std::max(form1.pumps, 1LL)),
      Seconds(form1.painting) * 1e3 / static_cast<double>(std::max(controller.FramesShown(), 1LL)),
      (total_s - Seconds(form1.looking + form1.pumping + form1.painting)) * 1e6 /
          std::max(draws, 1));
  return draws == kDraws ? 0 : 1;
}
