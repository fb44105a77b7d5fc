#pragma once

#include <QString>

#include "form1_buttons.h"
#include "form1_table.h"
#include "game_view.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace sorbane {

// The controls of the main window, by their component names.
struct Form1Controls {
  QLabel* Label2;
  QLabel* Label1;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* gagne;
  QLabel* perdu;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QLabel* Label9;
  QPushButton* Button1;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QComboBox* ComboBox1;
  QLineEdit* Edit4;
  QPushButton* Button2;
  QLineEdit* Edit5;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;
  QLineEdit* Edit6;
  QCheckBox* CheckBox1;
  QLineEdit* Edit7;
  QLineEdit* Edit8;
  QPushButton* Button6;
  QPushButton* Button7;
};

// Creates the controls of the shared table (form1_table.h) on the client
// widget in their creation order, each at its place and size with its
// caption, font, colour and hint, and chains the tab order from Button2. The client widget takes
// the size the controls span.
Form1Controls BuildForm1Controls(QWidget* client);

// The client widget of a window, in an area that shows scroll bars when the
// window is smaller than the controls.
QWidget* MakeScrolledClientArea(QWidget* window);

QPushButton* ButtonOf(const Form1Controls& controls, Form1Button button);

// A display field's text; a label sizes itself to the text it is given.
QString FieldText(const Form1Controls& controls, Field field);
void SetFieldText(const Form1Controls& controls, Field field, const QString& text);

}  // namespace sorbane
