/*
 * Creates and keeps the main window's controls from Form1ControlTable. controls_ and hints_ are
 * indexed in the table's order, and each control's id is kFirstId plus that index. Create must run
 * first: it makes the tooltip and every control, sets the tab order with naming statics, then
 * calls LayOut. LayOut also runs again for a new resolution, rebuilding fonts and icons and
 * scaling every position. Field and combo texts are cached so that repeated writes cost nothing,
 * and Colour answers the colour messages for these controls.
 */
#include "form1_controls.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "form1_names.h"
#include "resource_ids.h"
#include "wide_text.h"

namespace sorbane {

namespace {

// Splits 0xRRGGBB into its three bytes: 0x336699 gives red 0x33, green 0x66 and blue 0x99.
COLORREF ToColorRef(unsigned rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

struct ControlClass {
  const wchar_t* name;
  DWORD style;
  DWORD ex_style;
};

ControlClass ClassOf(const ControlSpec& entry) {
  // A control with a tab order gets a tab stop and starts its own group, so dialog arrow keys stay
  // on it.
  const DWORD tab = entry.tab_order != kNoTabStop ? WS_TABSTOP | WS_GROUP : 0;
  switch (entry.kind) {
    case ControlKind::kLabel:
      return {L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
    case ControlKind::kPicture:
      // SS_REALSIZECONTROL keeps the control's laid-out size and scales the icon to it.
      return {L"STATIC", SS_ICON | SS_REALSIZECONTROL, 0};
    case ControlKind::kButton:
      return {
          L"BUTTON",
          tab | (std::string_view(entry.name) == kDefaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
          0};
    case ControlKind::kEdit:
      // Edits are read-only displays; Create later removes their default limit on text length.
      return {L"EDIT", tab | ES_READONLY | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::kComboBox:
      return {L"COMBOBOX", tab | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, 0};
    case ControlKind::kCheckBox:
      return {L"BUTTON", tab | BS_AUTOCHECKBOX, 0};
  }
  // Reached only for a kind that the switch does not list; a plain static lets creation go on.
  return {L"STATIC", 0, 0};
}

}  // namespace

HFONT CreateWindowFont(int dpi, bool bold) {
  // A negative height asks for the character height in pixels: -MulDiv(8, 96, 72) = -11, because
  // MulDiv rounds 10.67 to 11.
  return CreateFontW(-MulDiv(8, dpi, 72), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
}

Form1Controls::~Form1Controls() {
  // Frees only what Create, MakeFonts and MakePictures made; the controls are children of window_
  // and are destroyed with it.
  if (tooltip_)
    DestroyWindow(tooltip_);
  for (HGDIOBJ object : {static_cast<HGDIOBJ>(regular_), static_cast<HGDIOBJ>(bold_),
                         static_cast<HGDIOBJ>(form_brush_)}) {
    if (object)
      DeleteObject(object);
  }
  for (HICON icon : {gagne_, perdu_}) {
    if (icon)
      DestroyIcon(icon);
  }
}

void Form1Controls::Create(HWND window, HINSTANCE instance, int dpi) {
  window_ = window;
  instance_ = instance;
  dpi_ = dpi;
  // The brush lives as long as this object, and Colour hands it out without passing ownership.
  form_brush_ = CreateSolidBrush(ToColorRef(kForm1Colour));
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr, instance, nullptr);
  // Hints keep their line breaks; they come after a rest and go after a while.
  SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, 1000);
  SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_INITIAL, kHintPauseMs);
  SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, kHintDurationMs);

  const auto& table = Form1ControlTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const ControlSpec& entry = table[i];
    const ControlClass kind = ClassOf(entry);
    // A picture's text names it for a screen reader; its icon is set apart.
    const std::string text =
        entry.kind == ControlKind::kPicture ? AccessibleName(entry) : entry.caption;
    // Each control starts hidden and at zero size; LayOut places it, and the loop at the end of
    // Create shows it.
    HWND control = CreateWindowExW(
        kind.ex_style, kind.name, Wide(text).c_str(), WS_CHILD | kind.style, 0, 0, 0, 0, window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstId + i)), instance, nullptr);
    if (!control)
      throw std::runtime_error(std::string("cannot create ") + entry.name);
    controls_[i] = control;
    if (entry.kind == ControlKind::kComboBox) {
      for (const char* item : kComboItems)
        SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
      // The caption is set after the items, so the field shows it whether or not it is one of
      // them.
      SetWindowTextW(control, Wide(entry.caption).c_str());
    }
    if (entry.kind == ControlKind::kEdit)
      SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
    if (entry.hint)
      AddHint(control, entry.hint);
  }
  // The focus goes along the tab order, which is the order of the windows.
  // A screen reader names a field by the static control right before it in
  // that order: its caption, or a hidden one with its name where it has no
  // caption. Statics take no focus, so the tab order stays.
  HWND previous = HWND_TOP;
  // Each control is put just below the previous one, starting at the top, so the window order
  // becomes the order of these calls.
  const auto place_next = [&previous](HWND control) {
    SetWindowPos(control, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    previous = control;
  };
  for (const ControlSpec* entry : Form1TabOrder()) {
    // A field with a naming label gets that label placed just before it. An edit without one gets
    // a new hidden static that holds its accessible name.
    if (const ControlSpec* label = NamingLabel(*entry))
      place_next(Get(label->name));
    else if (entry->kind == ControlKind::kEdit)
      place_next(CreateWindowExW(0, L"STATIC", Wide(AccessibleName(*entry)).c_str(),
                                 WS_CHILD | SS_NOPREFIX, 0, 0, 0, 0, window, nullptr, instance,
                                 nullptr));
    place_next(Get(entry->name));
  }
  // Fonts, icons and positions are set before anything is shown, so each control first appears in
  // its final place.
  LayOut(dpi);
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Pictures stay hidden until ShowPicture shows them.
    if (table[i].kind != ControlKind::kPicture)
      ShowWindow(controls_[i], SW_SHOWNA);
  }
}

void Form1Controls::MakeFonts() {
  // Only LayOut calls this, and it gives the new fonts to every control straight afterwards.
  for (HFONT font : {regular_, bold_}) {
    if (font)
      DeleteObject(font);
  }
  regular_ = CreateWindowFont(dpi_, false);
  bold_ = CreateWindowFont(dpi_, true);
}

void Form1Controls::MakePictures() {
  for (HICON icon : {gagne_, perdu_}) {
    if (icon)
      DestroyIcon(icon);
  }
  // Both icons are loaded at the scaled size, so each new resolution gets icons that need no
  // stretching.
  const int size = Scale(32);
  gagne_ = static_cast<HICON>(
      LoadImageW(instance_, MAKEINTRESOURCEW(IDI_GAGNE), IMAGE_ICON, size, size, 0));
  perdu_ = static_cast<HICON>(
      LoadImageW(instance_, MAKEINTRESOURCEW(IDI_PERDU), IMAGE_ICON, size, size, 0));
}

void Form1Controls::LayOut(int dpi) {
  dpi_ = dpi;
  MakeFonts();
  MakePictures();
  const auto& table = Form1ControlTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const ControlSpec& entry = table[i];
    HWND control = controls_[i];
    // FALSE asks for no redraw after each font change; the whole window is invalidated at the end.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(entry.bold ? bold_ : regular_),
                 FALSE);
    int height = Scale(entry.height);
    if (entry.kind == ControlKind::kComboBox) {
      // Index 0 sets the height of the list's items, while the selection field keeps its own
      // height. With a scaled item height of 16 and 4 items, the control is the field's height
      // plus 64 plus Scale(8).
      SendMessageW(control, CB_SETITEMHEIGHT, 0, Scale(kComboItemHeight));
      // The height of a drop-down list is that of the field and its open list.
      height += Scale(kComboItemHeight) * static_cast<int>(kComboItems.size()) + Scale(8);
    }
    if (entry.kind == ControlKind::kPicture) {
      // The entry named "gagne" gets gagne_, and every other picture gets perdu_.
      SendMessageW(
          control, STM_SETICON,
          reinterpret_cast<WPARAM>(std::string_view(entry.name) == "gagne" ? gagne_ : perdu_), 0);
    }
    SetWindowPos(control, nullptr, Scale(entry.left), Scale(entry.top), Scale(entry.width), height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // Labels are then sized to their text, so the table's size is used only while a label is
    // empty.
    if (entry.kind == ControlKind::kLabel)
      FitLabel(control);
  }
  InvalidateRect(window_, nullptr, TRUE);
}

// Searches the table by name; an unknown name throws std::out_of_range.
HWND Form1Controls::Get(std::string_view name) const {
  const auto& table = Form1ControlTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (name == table[i].name)
      return controls_[i];
  }
  throw std::out_of_range("no control named " + std::string(name));
}

const ControlSpec& Form1Controls::Entry(HWND control) const {
  // A handle's position in controls_ is also the index of its entry in the table.
  const auto found = std::find(controls_.begin(), controls_.end(), control);
  if (found == controls_.end())
    throw std::out_of_range("not a control of the main window");
  return Form1ControlTable()[static_cast<std::size_t>(found - controls_.begin())];
}

const ControlSpec* Form1Controls::SpecOfId(int id) const {
  // Reverses the id given in Create; any id outside kFirstId to kFirstId + kForm1ControlCount - 1
  // gives nullptr.
  const int i = id - kFirstId;
  return i >= 0 && i < kForm1ControlCount ? &Form1ControlTable()[static_cast<std::size_t>(i)]
                                          : nullptr;
}

bool Form1Controls::Has(HWND control) const {
  return std::find(controls_.begin(), controls_.end(), control) != controls_.end();
}

// Returns what SetFieldText last wrote, not text read back from the control.
std::string Form1Controls::FieldText(Field field) const {
  return field_texts_[static_cast<std::size_t>(field)];
}

void Form1Controls::SetFieldText(Field field, const std::string& text) {
  // These names are indexed by the Field's value, so their order must follow the Field
  // enumeration.
  static constexpr const char* kNames[] = {"Edit1", "Edit2", "Edit3", "Edit4",  "Edit5",
                                           "Edit6", "Edit7", "Edit8", "Label4", "Label5"};
  std::string& shown = field_texts_[static_cast<std::size_t>(field)];
  // An unchanged text costs no control update and no label refit.
  if (text == shown)
    return;
  shown = text;
  HWND control = Get(kNames[static_cast<int>(field)]);
  SetWindowTextW(control, Wide(text).c_str());
  if (field == Field::Label4 || field == Field::Label5)
    FitLabel(control);
}

void Form1Controls::ShowPicture(Picture picture, bool visible) {
  ShowWindow(Get(picture == Picture::Gagne ? "gagne" : "perdu"), visible ? SW_SHOWNA : SW_HIDE);
}

std::string Form1Controls::ComboText() const {
  // The text stays cached until SetComboText or any notification seen by ComboChangedByUser clears
  // it.
  if (combo_text_)
    return *combo_text_;
  HWND combo = Get("ComboBox1");
  const int length = GetWindowTextLengthW(combo);
  // One extra wchar_t holds the terminating null that GetWindowTextW writes; the string is then
  // cut back to the length.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(combo, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  combo_text_ = Narrow(text);
  return *combo_text_;
}

void Form1Controls::SetComboText(const std::string& text) {
  combo_text_.reset();
  // The flag is raised around the write, so a notification it sends during the call is not taken
  // for the user's change.
  combo_set_by_program_ = true;
  SetWindowTextW(Get("ComboBox1"), Wide(text).c_str());
  combo_set_by_program_ = false;
}

// Returns true for an edit in the field or a new choice from the list. Every notification first
// clears the cached text, because the field may have changed.
bool Form1Controls::ComboChangedByUser(int code) {
  combo_text_.reset();
  if (combo_set_by_program_)
    return false;
  if (code == CBN_EDITCHANGE)
    return true;
  if (code != CBN_SELCHANGE)
    return false;
  // The field shows the chosen item only after this notification.
  HWND combo = Get("ComboBox1");
  const LRESULT item = SendMessageW(combo, CB_GETCURSEL, 0, 0);
  // CB_ERR means no item is selected.
  if (item == CB_ERR)
    return false;
  wchar_t text[16] = {};
  // The item is copied only if it fits the buffer with its terminating null, that is, at most 15
  // characters.
  if (SendMessageW(combo, CB_GETLBTEXTLEN, item, 0) < 16)
    SendMessageW(combo, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text));
  combo_set_by_program_ = true;
  // The chosen item is written into the field now, so ComboText called by the handler sees it
  // rather than the old text.
  SetWindowTextW(combo, text);
  combo_set_by_program_ = false;
  return true;
}

void Form1Controls::FitLabel(HWND label) {
  const int length = GetWindowTextLengthW(label);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(label, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  // Entry throws for a handle not in controls_, so only labels from the table can be fitted.
  const ControlSpec& entry = Entry(label);
  // An empty label keeps its designed size.
  SIZE size{Scale(entry.width), Scale(entry.height)};
  if (!text.empty()) {
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, entry.bold ? bold_ : regular_);
    // The text is measured in the label's own font: bold_ for a bold entry, otherwise regular_.
    GetTextExtentPoint32W(dc, text.c_str(), length, &size);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
  }
  // Only the size changes; the position set by LayOut stays.
  SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(label, nullptr, TRUE);
}

void Form1Controls::AddHint(HWND control, const char* hint) {
  const ControlSpec& entry = Entry(control);
  // The pointer difference from the table's start gives the entry's index, the same index that
  // controls_ uses.
  const auto i = static_cast<std::size_t>(&entry - Form1ControlTable().data());
  hints_[i] = Wide(hint);
  SetHintShown(control, true);
}

void Form1Controls::SetHintShown(HWND control, bool shown) {
  const auto i = static_cast<std::size_t>(&Entry(control) - Form1ControlTable().data());
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  // TTF_IDISHWND makes uId the control's handle, and TTF_SUBCLASS lets the tooltip watch the
  // control's mouse messages itself.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window_;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = hints_[i].data();
  // The tool is always removed first, so showing twice adds it once and hiding only removes it.
  SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  if (shown)
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

HBRUSH Form1Controls::Colour(HWND control, HDC dc) const {
  // A handle that is not in controls_, such as a naming static, gets the window's brush and leaves
  // the DC unchanged.
  if (!Has(control))
    return form_brush_;
  const ControlSpec& entry = Entry(control);
  const TextColour colour = entry.colour;
  // kWindowText follows the system colour; every other colour comes from ColourRgb.
  SetTextColor(dc, colour == TextColour::kWindowText ? GetSysColor(COLOR_WINDOWTEXT)
                                                     : ToColorRef(ColourRgb(colour)));
  // Read-only text fields keep the system's window colour; labels, pictures
  // and the check box stand on the window's own.
  if (entry.kind == ControlKind::kEdit) {
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    // A system colour brush belongs to the system and is not deleted.
    return GetSysColorBrush(COLOR_WINDOW);
  }
  SetBkColor(dc, ToColorRef(kForm1Colour));
  return form_brush_;
}

SIZE Form1Controls::Extent() const {
  SIZE extent{0, 0};
  for (const ControlSpec& entry : Form1ControlTable()) {
    // The extent is the furthest right and bottom edges in the table, each scaled as one sum: left
    // 10 and width 100 give Scale(110).
    extent.cx = std::max<LONG>(extent.cx, Scale(entry.left + entry.width));
    extent.cy = std::max<LONG>(extent.cy, Scale(entry.top + entry.height));
  }
  return extent;
}

}  // namespace sorbane
