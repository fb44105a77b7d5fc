/*
 * Builds the main window's controls from the shared control table and maps game fields and buttons
 * onto them. Each table entry is made by kind in MakeControl, given its object name, geometry,
 * bold font and hint, and stored in a name map; Take then pulls the pointers into Form1Controls by
 * name. After that the tab order is chained, accessible names are set and the client widget is
 * fixed to the span of its children. FieldText, SetFieldText and ButtonOf turn a Field or
 * Form1Button into its widget by position.
 */
#include "form1_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <limits>
#include <map>
#include <string>

#include "form1_accessibility.h"
#include "form1_table.h"
#include "images.h"
#include "qt_text.h"

namespace sorbane {

namespace {

// Rows of the size selector's list, kComboItemHeight pixels high.
class ComboItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Keeps the style's width and fixes only the row height.
    return {QStyledItemDelegate::sizeHint(option, index).width(), kComboItemHeight};
  }
};

void SetBold(QWidget* control) {
  QFont font = control->font();
  font.setBold(true);
  control->setFont(font);
}

void SetTextColour(QWidget* control, QPalette::ColorRole role, TextColour colour) {
  // kWindowText leaves the palette alone, so the control keeps the style's colour.
  if (colour == TextColour::kWindowText)
    return;
  QPalette palette = control->palette();
  palette.setColor(role, QColor::fromRgb(ColourRgb(colour)));
  control->setPalette(palette);
}

// A label that sizes itself to its text, drawn on the window's colour.
QWidget* MakeLabel(QWidget* client, const ControlSpec& entry) {
  const QString caption = FromGame(entry.caption);
  auto* label = new QLabel(caption, client);
  // Plain text format shows captions as written, with no rich-text markup read into them.
  label->setTextFormat(Qt::PlainText);
  SetTextColour(label, QPalette::WindowText, entry.colour);
  return label;
}

QWidget* MakePicture(QWidget* client, const ControlSpec& entry) {
  auto* label = new QLabel(client);
  // The entry named "gagne" gets its picture; every other picture entry gets the Perdu one.
  label->setPixmap(std::string_view(entry.name) == "gagne" ? GagnePicture() : PerduPicture());
  // Hidden until the game shows it through SetPictureVisible.
  label->hide();
  return label;
}

// Text fields, read-only: the user can select and copy but not type.
QWidget* MakeEdit(QWidget* client, const ControlSpec& entry) {
  auto* edit = new QLineEdit(client);
  edit->setReadOnly(true);
  // A typed combination is kept whole, however long (Qt would cut it).
  edit->setMaxLength(std::numeric_limits<int>::max());
  SetTextColour(edit, QPalette::Text, entry.colour);
  return edit;
}

// The window handles the accelerators itself (Alt+letter, and the plain
// letter on buttons), so the buttons keep none of their own.
QWidget* MakeButton(QWidget* client, const ControlSpec& entry) {
  auto* button = new QPushButton(FromGame(entry.caption), client);
  // An empty sequence drops the shortcut Qt takes from an ampersand in the caption.
  button->setShortcut(QKeySequence());
  // Not auto-default, so a focused button does not become the default button.
  button->setAutoDefault(false);
  return button;
}

QWidget* MakeComboBox(QWidget* client, const ControlSpec&) {
  auto* combo = new QComboBox(client);
  // Editable so the selector shows any text set into it; NoInsert keeps typed text out of the
  // list.
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  for (const char* item : kComboItems)
    combo->addItem(FromGame(item));
  combo->setItemDelegate(new ComboItemDelegate(combo));
  return combo;
}

QWidget* MakeCheckBox(QWidget* client, const ControlSpec& entry) {
  return new QCheckBox(FromGame(entry.caption), client);
}

QWidget* MakeControl(QWidget* client, const ControlSpec& entry) {
  switch (entry.kind) {
    case ControlKind::kLabel:
      return MakeLabel(client, entry);
    case ControlKind::kPicture:
      return MakePicture(client, entry);
    case ControlKind::kButton:
      return MakeButton(client, entry);
    case ControlKind::kEdit:
      return MakeEdit(client, entry);
    case ControlKind::kComboBox:
      return MakeComboBox(client, entry);
    case ControlKind::kCheckBox:
      return MakeCheckBox(client, entry);
  }
  return nullptr;
}

template <typename Control>
void Take(const std::map<std::string, QWidget*>& made, const char* name, Control*& slot) {
  // map::at throws std::out_of_range for a name not in the table; the cast assumes the table made
  // that name as the Control type.
  slot = static_cast<Control*>(made.at(name));
}

}  // namespace

Form1Controls BuildForm1Controls(QWidget* client) {
  std::map<std::string, QWidget*> made;
  for (const ControlSpec& entry : Form1ControlTable()) {
    QWidget* control = MakeControl(client, entry);
    // Form1Components and NameForm1Controls find controls by these object names.
    control->setObjectName(QString::fromLatin1(entry.name));
    control->setGeometry(entry.left, entry.top, entry.width, entry.height);
    if (entry.bold)
      SetBold(control);
    // Captioned labels shrink or grow to their text; an empty caption keeps the table's size.
    if (entry.kind == ControlKind::kLabel && *entry.caption)
      control->adjustSize();
    if (entry.hint) {
      control->setToolTip(AsLines(entry.hint));
      // The hint shows as a tooltip for kHintDurationMs milliseconds.
      control->setToolTipDuration(kHintDurationMs);
    }
    // A repeated name would replace the earlier control in the map.
    made[entry.name] = control;
  }

  Form1Controls c;
  Take(made, "Label2", c.Label2);
  Take(made, "Label1", c.Label1);
  Take(made, "Label3", c.Label3);
  Take(made, "Label4", c.Label4);
  Take(made, "Label5", c.Label5);
  Take(made, "gagne", c.gagne);
  Take(made, "perdu", c.perdu);
  Take(made, "Label6", c.Label6);
  Take(made, "Label7", c.Label7);
  Take(made, "Label8", c.Label8);
  Take(made, "Label9", c.Label9);
  Take(made, "Button1", c.Button1);
  Take(made, "Edit1", c.Edit1);
  Take(made, "Edit2", c.Edit2);
  Take(made, "Edit3", c.Edit3);
  Take(made, "ComboBox1", c.ComboBox1);
  Take(made, "Edit4", c.Edit4);
  Take(made, "Button2", c.Button2);
  Take(made, "Edit5", c.Edit5);
  Take(made, "Button3", c.Button3);
  Take(made, "Button4", c.Button4);
  Take(made, "Button5", c.Button5);
  Take(made, "Edit6", c.Edit6);
  Take(made, "CheckBox1", c.CheckBox1);
  Take(made, "Edit7", c.Edit7);
  Take(made, "Edit8", c.Edit8);
  Take(made, "Button6", c.Button6);
  Take(made, "Button7", c.Button7);

  QWidget* previous = nullptr;
  // Each control is tabbed to after the one before; the first entry only starts the chain.
  for (const ControlSpec* entry : Form1TabOrder()) {
    QWidget* control = made.at(entry->name);
    if (previous)
      QWidget::setTabOrder(previous, control);
    previous = control;
  }

  // Comes after Take because the naming reads c.Edit1's parent and c.ComboBox1.
  NameForm1Controls(c);

  QRect extent;
  // The union of every child's geometry; right() and bottom() are inclusive, so a span ending at x
  // 499 gives width 500, counting from the client's origin.
  for (QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    extent |= control->geometry();
  client->setFixedSize(extent.right() + 1, extent.bottom() + 1);
  return c;
}

namespace {

QLineEdit* Edit(const Form1Controls& c, Field field) {
  QLineEdit* const edits[] = {c.Edit1, c.Edit2, c.Edit3, c.Edit4,
                              c.Edit5, c.Edit6, c.Edit7, c.Edit8};
  // Relies on Edit1 to Edit8 being the first eight Field values; any other field would index past
  // the array.
  return edits[static_cast<int>(field)];
}

QLabel* Label(const Form1Controls& c, Field field) {
  // Null for every edit field, which sends FieldText and SetFieldText to the line edit.
  return field == Field::Label4 ? c.Label4 : field == Field::Label5 ? c.Label5 : nullptr;
}

}  // namespace

QString FieldText(const Form1Controls& controls, Field field) {
  if (QLabel* label = Label(controls, field))
    return label->text();
  return Edit(controls, field)->text();
}

void SetFieldText(const Form1Controls& controls, Field field, const QString& text) {
  if (QLabel* label = Label(controls, field)) {
    if (label->text() != text) {
      label->setText(text);
      label->adjustSize();
    }
    return;
  }
  QLineEdit* edit = Edit(controls, field);
  if (edit->text() != text)
    edit->setText(text);
}

QWidget* MakeScrolledClientArea(QWidget* window) {
  auto* scroll = new QScrollArea(window);
  // No frame and no focus, so the area adds no border and Tab passes over it.
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);
  auto* client = new QWidget;
  // The scroll area takes ownership of the client; since BuildForm1Controls fixes the client's
  // size, scroll bars appear when the window is smaller.
  scroll->setWidget(client);
  auto* layout = new QVBoxLayout(window);
  // Zero margins let the scroll area fill the window exactly.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  return client;
}

QPushButton* ButtonOf(const Form1Controls& c, Form1Button button) {
  QPushButton* const buttons[] = {c.Button1, c.Button2, c.Button3, c.Button4,
                                  c.Button5, c.Button6, c.Button7};
  // The array order must match Form1Button's values, Button1 first.
  return buttons[static_cast<int>(button)];
}

}  // namespace sorbane
