#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "display_fields.h"
#include "form1_layout.h"
#include "frame_pacer.h"
#include "game.h"
#include "game_view.h"
#include "placement_window.h"
#include "statistics_menu.h"
#include "system_clock.h"

class QPushButton;

namespace sorbane {

class Form1Components;
class Form1Placement;
class OuterGeometry;
class TFormStorage;

// The main window: it shows every value of the game and carries every
// command. Each handler runs one operation of the game, and the game writes
// back through the GameView side of the window. Its settings storage puts
// its placement and six of its values back when it is first shown.
//
// The window raises the events of FormEvents: OnShow before it first becomes
// visible, OnCloseQuery (which may refuse the close by clearing can_close),
// and OnDestroy once it is hidden, with every control still there. Whoever
// takes one over keeps the handler it replaces and calls it itself.
class TForm1 : public QWidget, public GameView, public FormEvents {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  void FormCreate();
  void FormShow();
  void FormKeyDown(int key, Qt::KeyboardModifiers shift);
  void Button1Click();
  void Button2MouseDown(Qt::KeyboardModifiers shift);
  void Button2KeyDown(int key, Qt::KeyboardModifiers shift);
  void Button2Click();
  void Button3MouseDown(Qt::KeyboardModifiers shift);
  void Button3KeyDown(int key, Qt::KeyboardModifiers shift);
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6MouseDown(Qt::KeyboardModifiers shift);
  void Button6KeyDown(int key, Qt::KeyboardModifiers shift);
  void Button6Click();
  void Button7Click();
  void ComboBox1Change();

  // Opens the help document beside the program, or says why it cannot.
  virtual void ShowHelp();

  const Form1Controls& Controls() const { return controls_; }
  const GameState& State() const { return game_.State(); }
  const OutcomeCounts& Outcomes() const { return game_.Outcomes(); }

  // Asks the window whether it may close, as a close request does (the
  // settings storage saves), without closing it.
  bool CloseQuery();

  // Moves and sizes the window by its outer rectangle, frame included.
  void SetOuterRect(const QRect& rect);
  // The outer rectangle as the window system reports it; nothing while the
  // window is being placed or its frame is unknown.
  std::optional<QRect> ReadOuterRect() const;

  // GameView.
  std::string Text(Field field) const override;
  void SetText(Field field, const std::string& text) override;
  void SetPictureVisible(Picture picture, bool visible) override;
  void SetButton1ShowHint(bool on) override;
  std::string ComboBox1Text() const override;
  // Raises no change event.
  void SetComboBox1Text(const std::string& text) override;
  bool CheckBox1Checked() const override;
  int Left() const override;
  int Top() const override;
  void SetPromptEdit1Text(const std::string& text) override;
  void ShowMessageAt(const std::string& text, int x, int y) override;
  std::string Prompt(const std::string& caption, const std::string& prompt,
                     const std::string& default_text, int left, int top) override;
  void ProcessMessages() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* MakeClientArea();
  void ConnectHandlers();
  // Runs the work of one window event: a failure that escapes it ends that
  // work there and shows in the error box; the display is brought up to date.
  void Dispatch(const std::function<void()>& work);
  QWidget* KeyTarget();
  bool PreviewKey(QObject* target, const QKeyEvent& event);
  QPushButton* DialogKeyButton(const QKeyEvent& event);

  SystemClock clock_;
  Game game_;
  Form1Controls controls_;
  DisplayFields display_;
  FramePacer frame_;
  // The background menu and the statistics window it opens.
  StatisticsMenu statistics_;
  OuterGeometry* outer_;
  QString button1_hint_;
  bool combo_set_by_program_ = false;
  bool ending_prompt_given_ = false;
  bool shown_ = false;
  // The settings storage FormStorage1 and what it reaches the window through.
  // The storage, last, goes first and gives the events back.
  std::unique_ptr<Form1Placement> placement_;
  std::unique_ptr<Form1Components> components_;
  std::unique_ptr<TFormStorage> FormStorage1;
};

// The program's main window.
extern TForm1* Form1;

}  // namespace sorbane
