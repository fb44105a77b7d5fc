#include "form1_controller.h"

#include <exception>
#include <utility>

#include "box_texts.h"
#include "form1_face.h"
#include "form_storage.h"
#include "vector_state.h"

namespace sorbane {

Form1Controller::Form1Controller(Form1Face& face, double refresh_hz)
    : face_(face), game_(*this, clock_), display_(face), frame_(refresh_hz) {
  OnShow = [this] { FormShow(); };
  RegisterStoredControls();
}

Form1Controller::~Form1Controller() = default;

// The controls whose values the settings storage can keep: the text fields
// and the size selector with their "Text", the check box with its "Checked",
// read and set as the game's own writes are.
void Form1Controller::RegisterStoredControls() {
  static constexpr const char* kEditNames[] = {"Edit1", "Edit2", "Edit3", "Edit4",
                                               "Edit5", "Edit6", "Edit7", "Edit8"};
  for (int i = 0; i < 8; ++i) {
    const Field field = static_cast<Field>(i);
    components_.AddText([name = kEditNames[i]] { return std::string(name); },
                        [this, field] { return Text(field); },
                        [this, field](const std::string& text) { SetText(field, text); });
  }
  components_.AddText([] { return std::string("ComboBox1"); }, [this] { return ComboBox1Text(); },
                      [this](const std::string& text) { SetComboBox1Text(text); });
  components_.AddChecked([] { return std::string("CheckBox1"); },
                         [this] { return CheckBox1Checked(); },
                         [this](bool on) { face_.SetCheckBox1Checked(on); });
}

void Form1Controller::Create(PlacementWindow& placement) {
  FormStorage1 = std::make_unique<TFormStorage>(
      placement, components_,
      [this](const std::string& message) { ReportSettingsFailure(message); },
      std::vector<std::string>(kForm1StoredProps.begin(), kForm1StoredProps.end()));
  Dispatch([this] { FormCreate(); });
}

void Form1Controller::Show() {
  // Only the first showing: a window shown again, for instance when it comes
  // back from being minimised, must not have its settings put back.
  if (std::exchange(shown_, true))
    return;
  Dispatch([this] {
    if (OnShow)
      OnShow();
  });
}

bool Form1Controller::CloseQuery() {
  bool close_allowed = false;
  Dispatch([&] {
    bool can_close = true;
    if (OnCloseQuery)
      OnCloseQuery(can_close);
    close_allowed = can_close;
  });
  return close_allowed;
}

void Form1Controller::CloseCancelled() {
  if (FormStorage1)
    FormStorage1->CloseCancelled();
}

void Form1Controller::Destroy() {
  Dispatch([this] {
    if (OnDestroy)
      OnDestroy();
  });
  FormStorage1.reset();
}

void Form1Controller::Dispatch(const std::function<void()>& work) {
  const bool outer_prompt_given = std::exchange(ending_prompt_given_, false);
  // Handlers and the hooks of OnShow, OnCloseQuery and OnDestroy read the
  // controls as the game last wrote them, even in the middle of a frame.
  display_.Flush();
  try {
    work();
  } catch (const std::exception& failure) {
    display_.Flush();
    if (!face_.Terminated())
      face_.ShowErrorBox(failure.what());
  }
  display_.Flush();
  face_.RefreshStatistics();
  ending_prompt_given_ = outer_prompt_given;
}

// The settings storage's report of a failure: the error box, shown even once
// the program is ending, since the save at the window's destruction always
// comes after the end was asked for. Once the session ends nobody reads a
// box: the failure goes to standard error, also when the box was up as the
// session ended.
void Form1Controller::ReportSettingsFailure(const std::string& message) {
  if (!face_.SessionEnding())
    face_.ShowErrorBox(message);
  if (face_.SessionEnding())
    face_.ReportOnStandardError(ErrorBoxText(message));
}

void Form1Controller::Click(Form1Button button) {
  static constexpr void (Form1Controller::*kHandlers[])() = {
      &Form1Controller::Button1Click, &Form1Controller::Button2Click,
      &Form1Controller::Button3Click, &Form1Controller::Button4Click,
      &Form1Controller::Button5Click, &Form1Controller::Button6Click,
      &Form1Controller::Button7Click};
  Dispatch([this, handler = kHandlers[static_cast<int>(button)]] { (this->*handler)(); });
}

void Form1Controller::MouseDown(Form1Button button, unsigned modifiers) {
  if (HasVariants(button))
    Dispatch([this, button, modifiers] { PressVariant(game_, button, modifiers); });
}

void Form1Controller::ComboBox1Change() {
  Dispatch([this] { game_.SizeChanged(); });
}

bool Form1Controller::PreviewKey(const KeyPress& key, const KeyFocus& focus) {
  Dispatch([this, &key, &focus] { FormKeyDown(key, focus.repeated); });
  // An open list of the size selector takes Enter and Esc itself.
  if ((key.key == Key::kEnter || key.key == Key::kEscape) && focus.list_open)
    return false;
  if (const std::optional<Form1Button> button = DialogKeyButton(key, focus.kind, focus.button)) {
    face_.ClickButton(*button);
    return true;
  }
  // Alt and a letter never types into a control that takes text.
  if (IsAltLetter(key) && focus.kind == FocusKind::kTextInput)
    return true;
  if (focus.button && !focus.repeated && HasVariants(*focus.button))
    Dispatch([this, &key, button = *focus.button] { SpaceVariant(game_, button, key); });
  return false;
}

void Form1Controller::FormCreate() {
  game_.StartupReset();
}

void Form1Controller::FormShow() {
  game_.RecordShownCombination();
}

void Form1Controller::FormKeyDown(const KeyPress& key, bool repeated) {
  // F1 held down opens the help once, not once for each of its repeats.
  if (IsHelpKey(key) && !repeated)
    ShowHelp();
}

void Form1Controller::Button1Click() {
  game_.Draw();
}

void Form1Controller::Button2Click() {
  game_.NewCombination();
}

void Form1Controller::Button3Click() {
  game_.Run(kHundredRun);
}

void Form1Controller::Button4Click() {
  ShowHelp();
}

void Form1Controller::Button5Click() {
  face_.Terminate();
}

void Form1Controller::Button6Click() {
  game_.Run(kThousandRun);
}

void Form1Controller::Button7Click() {
  game_.SetStopAmount();
}

void Form1Controller::ShowHelp() {
  face_.OpenHelp(
      [this](const std::string& message) { ShowMessageAt(message, Left() + 40, Top() + 40); });
}

std::string Form1Controller::Text(Field field) const {
  return display_.Text(field);
}

void Form1Controller::SetText(Field field, const std::string& text) {
  display_.SetText(field, text);
}

void Form1Controller::SetPictureVisible(Picture picture, bool visible) {
  display_.SetPictureVisible(picture, visible);
}

void Form1Controller::ShowDraw(const DrawReport& report) {
  display_.ShowDraw(report);
}

void Form1Controller::SetButton1ShowHint(bool on) {
  face_.ShowButton1Hint(on);
}

std::string Form1Controller::ComboBox1Text() const {
  return face_.ComboBox1Text();
}

void Form1Controller::SetComboBox1Text(const std::string& text) {
  face_.SetComboBox1Text(text);
}

bool Form1Controller::CheckBox1Checked() const {
  return face_.CheckBox1Checked();
}

int Form1Controller::Left() const {
  return face_.Left();
}

int Form1Controller::Top() const {
  return face_.Top();
}

void Form1Controller::SetPromptEdit1Text(const std::string& text) {
  face_.SetPromptEdit1Text(text);
}

void Form1Controller::ShowMessageAt(const std::string& text, int x, int y) {
  display_.Flush();
  face_.RefreshStatistics();
  if (face_.Terminated())
    return;
  face_.ShowMessageBox(text, x, y);
}

std::string Form1Controller::Prompt(const std::string& caption, const std::string& prompt,
                                    const std::string& default_text, int left, int top) {
  display_.Flush();
  face_.RefreshStatistics();
  if (face_.Terminated()) {
    // The first box of an event gives its default text; asking again could
    // only bring back what was just refused, so a later one gives the empty
    // text, on which every caller gives up.
    if (ending_prompt_given_)
      return {};
    ending_prompt_given_ = true;
    return default_text;
  }
  return face_.ShowInputBox(caption, prompt, default_text, left, top);
}

void Form1Controller::ProcessMessages() {
  // Input is handled after every draw that it came during; the controls, and
  // so the painting, follow at the display's rate. In between, a cheap look
  // spares the processing of nothing.
  const bool frame_due = frame_.Due();
  if (frame_due) {
    display_.Flush();
    ++frames_;
  }
  if (frame_due || face_.EventsPending())
    face_.ProcessPendingEvents(frame_due);
  // Painting may leave the processor's wide registers half in use, which
  // slows every draw after it until they are cleared: at a frame, whatever
  // painted (a window shown or uncovered apart from its refreshes included).
  if (frame_due)
    ClearUpperVectorState();
}

}  // namespace sorbane
