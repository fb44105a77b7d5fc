// Sorbane: the program's start-up.
#include "Unit1.h"
#include "application.h"
#include "saisir.h"

int main(int argc, char** argv) {
  sorbane::TApplication application(argc, argv);
  application.SetTitle(QStringLiteral("Sorbane et combinaisons"));

  sorbane::TForm1 form1;  // FormCreate runs as it is built
  sorbane::Form1 = &form1;
  sorbane::TForm2 form2;  // hidden until a Prompt
  sorbane::Form2 = &form2;

  form1.show();  // the settings storage's OnShow, then FormShow
  return application.exec();
}
