#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "form1_controller.h"
#include "form1_controls.h"
#include "form1_face.h"
#include "pending_events.h"
#include "statistics_menu.h"

class QPushButton;

namespace sorbane {

class Form1Placement;
class OuterGeometry;

// The main window in Qt: the controls of the shared table, and the face of
// its controller, which holds every rule of the window. Native events become
// the controller's commands and keys here; the controller writes back
// through Form1Face.
class TForm1 : public QWidget, public Form1Face {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  Form1Controller& Controller() { return controller_; }
  const Form1Controls& Controls() const { return controls_; }
  const GameState& State() const { return controller_.State(); }
  const OutcomeCounts& Outcomes() const { return controller_.Outcomes(); }

  // Saves the settings as a close request does, from what the window last
  // knew of its place: for when the display has gone.
  void SaveWithoutDisplay();

  // Moves and sizes the window by its outer rectangle, frame included.
  void SetOuterRect(const QRect& rect);
  // The outer rectangle as the window system reports it; nothing while the
  // window is being placed or its frame is unknown.
  std::optional<QRect> ReadOuterRect() const;

  // Form1Face.
  std::string ShownText(Field field) const override;
  void ShowText(Field field, const std::string& text) override;
  void ShowPicture(Picture picture, bool visible) override;
  void ShowButton1Hint(bool on) override;
  std::string ComboBox1Text() const override;
  void SetComboBox1Text(const std::string& text) override;
  bool CheckBox1Checked() const override;
  void SetCheckBox1Checked(bool on) override;
  int Left() const override;
  int Top() const override;
  void ClickButton(Form1Button button) override;
  void SetPromptEdit1Text(const std::string& text) override;
  void ShowMessageBox(const std::string& text, int x, int y) override;
  std::string ShowInputBox(const std::string& caption, const std::string& prompt,
                           const std::string& default_text, int left, int top) override;
  void ShowErrorBox(const std::string& message) override;
  void OpenHelp(Report report) override;
  bool EventsPending() override;
  void ProcessPendingEvents(bool frame_due) override;
  void RefreshStatistics() override;
  void Terminate() override;
  bool Terminated() const override;
  bool SessionEnding() const override;
  void ReportOnStandardError(const std::string& text) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectHandlers();
  QWidget* KeyTarget();

  Form1Controls controls_;
  // Before the controller, whose settings storage reaches the window through
  // it until the storage goes.
  std::unique_ptr<Form1Placement> placement_;
  Form1Controller controller_;
  // The background menu and the statistics window it opens.
  StatisticsMenu statistics_;
  PendingEvents pending_events_;
  OuterGeometry* outer_;
  QString button1_hint_;
  bool combo_set_by_program_ = false;
};

// The program's main window.
extern TForm1* Form1;

}  // namespace sorbane
