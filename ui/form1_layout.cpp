/*
 * Creates every control of the main window on the given client widget, at fixed pixel positions
 * and with the object names the rest of the program finds them by, and returns pointers to them in
 * a Form1Controls. Small helpers place and name a control, make its font bold, colour its text
 * through the palette and set its hint. Labels shrink to their caption, pictures start hidden,
 * text fields are read-only and buttons lose their own shortcuts. After the controls are made, the
 * tab order is chained, NameForm1Controls runs, and the client is fixed to the size that just
 * encloses its direct children.
 */
#include "form1_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <initializer_list>
#include <limits>

#include "form1_accessibility.h"
#include "images.h"

namespace sorbane {

namespace {

// How long a hint stays up, in milliseconds.
constexpr int kHintDurationMs = 2500;
constexpr int kComboItemHeight = 13;

// These colours are passed by pointer; a null pointer keeps the palette's own colour.
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kMaroon(128, 0, 0);

// Rows of the size selector's list, 13 pixels high.
class ComboItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Keeps the style's width but forces every row to kComboItemHeight pixels.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kComboItemHeight};
  }
};

// Returns the same pointer with its concrete type, so callers can go on using QLabel or QLineEdit
// members.
template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(left, top, width, height);
  return control;
}

void SetBold(QWidget* control) {
  // font() and palette() give copies to change; setting them back makes the change take effect.
  QFont font = control->font();
  font.setBold(true);
  control->setFont(font);
}

void SetTextColour(QWidget* control, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = control->palette();
  // Only the given role changes; the other roles keep the widget's values.
  palette.setColor(role, colour);
  control->setPalette(palette);
}

enum class Weight { Regular, Bold };

// A label that sizes itself to its text, drawn on the window's colour.
QLabel* MakeLabel(QWidget* client, const char* name, int left, int top, int width, int height,
                  const QString& caption, Weight weight, const QColor* colour = nullptr) {
  auto* label = Place(new QLabel(caption, client), name, left, top, width, height);
  // Plain text, so a caption is never read as rich text.
  label->setTextFormat(Qt::PlainText);
  if (weight == Weight::Bold)
    SetBold(label);
  if (colour)
    SetTextColour(label, QPalette::WindowText, *colour);
  // A non-empty caption replaces the given width and height with the text's size hint; Label4 and
  // Label5 start empty and keep their 35 by 13 pixels.
  if (!caption.isEmpty())
    label->adjustSize();
  return label;
}

QLabel* MakePicture(QWidget* client, const char* name, const QPixmap& picture) {
  // Both pictures share the 32 by 32 place at 96, 80 and start hidden.
  auto* label = Place(new QLabel(client), name, 96, 80, 32, 32);
  label->setPixmap(picture);
  label->hide();
  return label;
}

// Bold text fields, read-only: the user can select and copy but not type.
QLineEdit* MakeEdit(QWidget* client, const char* name, int left, int top, int width,
                    const QColor* colour = nullptr) {
  // Every text field is 21 pixels high.
  auto* edit = Place(new QLineEdit(client), name, left, top, width, 21);
  edit->setReadOnly(true);
  // A typed combination is kept whole, however long (Qt would cut it).
  edit->setMaxLength(std::numeric_limits<int>::max());
  SetBold(edit);
  if (colour)
    SetTextColour(edit, QPalette::Text, *colour);
  return edit;
}

// The window handles the accelerators itself (Alt+letter, and the plain
// letter on buttons), so the buttons keep none of their own.
QPushButton* MakeButton(QWidget* client, const char* name, int left, int top, int width,
                        const QString& caption) {
  auto* button = Place(new QPushButton(caption, client), name, left, top, width, 26);
  // An empty key sequence clears the shortcut that the "&" in the caption would set.
  button->setShortcut(QKeySequence());
  // With auto-default off, no button becomes the default when it takes focus.
  button->setAutoDefault(false);
  return button;
}

void SetHint(QWidget* control, const QString& hint) {
  control->setToolTip(hint);
  control->setToolTipDuration(kHintDurationMs);
}

}  // namespace

Form1Controls BuildForm1Controls(QWidget* client) {
  Form1Controls c;
  const QString empty;
  c.Label2 = MakeLabel(client, "Label2", 16, 56, 88, 13, QStringLiteral("Numéros bonus"),
                       Weight::Bold, &kBlack);
  c.Label1 = MakeLabel(client, "Label1", 16, 272, 123, 13, QStringLiteral("Nombre de Numéros :"),
                       Weight::Bold);
  c.Label3 = MakeLabel(client, "Label3", 16, 240, 106, 13, QStringLiteral("Ordre numérique : "),
                       Weight::Bold);
  c.Label4 = MakeLabel(client, "Label4", 153, 80, 35, 13, empty, Weight::Bold, &kBlue);
  c.Label5 = MakeLabel(client, "Label5", 280, 80, 35, 13, empty, Weight::Bold, &kMaroon);
  c.gagne = MakePicture(client, "gagne", GagnePicture());
  c.perdu = MakePicture(client, "perdu", PerduPicture());
  c.Label6 = MakeLabel(client, "Label6", 153, 104, 111, 13, QStringLiteral("Gagnants / Tirages"),
                       Weight::Bold, &kBlue);
  c.Label7 =
      MakeLabel(client, "Label7", 229, 136, 39, 13, QStringLiteral("GAIN :"), Weight::Bold, &kRed);
  c.Label8 = MakeLabel(client, "Label8", 16, 176, 67, 13, QStringLiteral("Meilleur Gain :"),
                       Weight::Regular, &kBlue);
  c.Label9 = MakeLabel(client, "Label9", 200, 176, 63, 13, QStringLiteral("Cumul gains :"),
                       Weight::Regular, &kBlue);
  c.Button1 = MakeButton(client, "Button1", 16, 15, 129, QStringLiteral("Générer un &tirage"));
  c.Edit1 = MakeEdit(client, "Edit1", 153, 15, 264, &kBlue);
  c.Edit2 = MakeEdit(client, "Edit2", 153, 48, 264, &kGreen);
  c.Edit3 = MakeEdit(client, "Edit3", 153, 199, 264);

  c.ComboBox1 = Place(new QComboBox(client), "ComboBox1", 153, 264, 49, 21);
  c.ComboBox1->setEditable(true);
  // NoInsert keeps typed text out of the list, so the list stays 7, 8, 9.
  c.ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  c.ComboBox1->addItems({QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")});
  // The delegate's parent is the combo box, so the combo box deletes it.
  c.ComboBox1->setItemDelegate(new ComboItemDelegate(c.ComboBox1));
  SetBold(c.ComboBox1);

  c.Edit4 = MakeEdit(client, "Edit4", 153, 232, 264, &kRed);
  c.Button2 =
      MakeButton(client, "Button2", 16, 200, 129, QStringLiteral("Générer la &combinaison"));
  c.Edit5 = MakeEdit(client, "Edit5", 272, 96, 145);
  c.Button3 = MakeButton(client, "Button3", 16, 88, 65, QStringLiteral("100 tira&ges"));
  c.Button4 = MakeButton(client, "Button4", 296, 264, 57, QStringLiteral("&Aide"));
  c.Button5 = MakeButton(client, "Button5", 360, 264, 57, QStringLiteral("&Quitter"));
  c.Edit6 = MakeEdit(client, "Edit6", 272, 128, 145, &kRed);

  c.CheckBox1 = Place(new QCheckBox(QStringLiteral("Bloquer les alertes"), client), "CheckBox1", 93,
                      136, 131, 17);
  SetBold(c.CheckBox1);

  c.Edit7 = MakeEdit(client, "Edit7", 88, 168, 105, &kRed);
  c.Edit8 = MakeEdit(client, "Edit8", 272, 168, 145, &kRed);
  c.Button6 = MakeButton(client, "Button6", 16, 127, 70, QStringLiteral("1000 tirage&s"));
  c.Button7 = MakeButton(client, "Button7", 214, 264, 75, QStringLiteral("A&rrêter si..."));

  SetHint(c.Button1,
          QStringLiteral("Il faut générer une combinaison\navant de générer un tirage..."));
  SetHint(c.Button2, QStringLiteral("+ ALT \n= Entrer une combinaison personnelle."));
  SetHint(c.Button3, QStringLiteral("Générer 100 tirages\n+ CTRL = 200\n+ SHIFT= 300"));
  SetHint(c.Button6, QStringLiteral("Générer 1 000 tirages\n+ CTRL = 10 000\n+ SHIFT= 100 000"));
  SetHint(c.Button7,
          QStringLiteral("Arrêter si meilleur gain\nest supérieur ou égal\nà la somme saisie..."));

  // Starts with Button2, the control that TForm1 gives the initial focus; the buttons come first,
  // then the text fields, and the check box comes last.
  const std::initializer_list<QWidget*> tab_order = {
      c.Button2, c.Button1, c.Button3, c.Button6,   c.Button7,  c.Button4,
      c.Button5, c.Edit1,   c.Edit2,   c.Edit5,     c.Edit6,    c.Edit7,
      c.Edit8,   c.Edit3,   c.Edit4,   c.ComboBox1, c.CheckBox1};
  // The first control only starts the chain; each later one is linked after its predecessor.
  QWidget* previous = nullptr;
  for (QWidget* control : tab_order) {
    if (previous)
      QWidget::setTabOrder(previous, control);
    previous = control;
  }

  NameForm1Controls(c);

  QRect extent;
  // Only direct children count, so inner widgets of controls such as the combo box's line edit are
  // left out.
  for (QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    extent |= control->geometry();
  // QRect's right() and bottom() are one less than the far edge; e.g. Edit1 at 153 with width 264
  // gives right() 416 and a width of 417.
  client->setFixedSize(extent.right() + 1, extent.bottom() + 1);
  return c;
}

}  // namespace sorbane
