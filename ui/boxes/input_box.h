#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sorbane {

class BoxWindow;

// The input box: a prompt, one edit field, "&Ok" and "&Annuler". Created hidden
// at start-up and kept for the program's whole life; Prompt shows it modally.
class TForm2 : public QDialog {
  Q_OBJECT

 public:
  // Result codes of a showing.
  static constexpr int kOk = 1;
  static constexpr int kCancel = 2;

  explicit TForm2(QWidget* parent = nullptr);

  // Shows the box under the caption, with the prompt above the edit field,
  // its outer top-left corner at left, top. Returns Edit1's text when the
  // user confirms, whatever it is, and the default text when the box is
  // closed any other way. The caller fills Edit1 beforehand; Prompt neither
  // clears nor sets it. Once the program is ending, the default text at once.
  QString Prompt(const QString& caption, const QString& prompt, const QString& default_text,
                 int left, int top);

  void Button1Click();  // "&Ok"
  void Button2Click();  // "&Annuler"

  // Esc and the close box cancel.
  void reject() override;

  QLabel* Label1;
  QLineEdit* Edit1;
  QPushButton* Button1;
  QPushButton* Button2;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormShow();

  BoxWindow* window_;
};

// The program's input box.
extern TForm2* Form2;

}  // namespace sorbane
