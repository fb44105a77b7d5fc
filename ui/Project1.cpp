// Sorbane: the program's start-up.
#include <QGuiApplication>

#include "Unit1.h"
#include "application.h"
#include "saisir.h"
#include "session_end.h"
#include "wayland_session.h"

int main(int argc, char** argv) {
  // X11 where it can be had: there the window keeps its place.
  sorbane::PreferX11WhereReachable();
  sorbane::TApplication application(argc, argv);
  sorbane::ForgetPlatformChoice();
  application.SetTitle(QStringLiteral("Sorbane et combinaisons"));
  // Lets the desktop tie the window to its menu entry (name and icon).
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.sorbane.Sorbane"));

  sorbane::TForm1 form1;  // FormCreate runs as it is built
  sorbane::Form1 = &form1;
  sorbane::TForm2 form2;  // hidden until a Prompt
  sorbane::Form2 = &form2;
  // The end of the session closes the window as its close box does.
  sorbane::SessionEnd session_end([&form1] { form1.close(); }, [&form1] { form1.CloseQuery(); });

  form1.show();  // the settings storage's OnShow, then FormShow
  return application.exec();
}
