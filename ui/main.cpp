// Sorbane: the program's start-up.
#include <QGuiApplication>
#include <memory>

#include "application.h"
#include "display_loss.h"
#include "form1_window.h"
#include "input_box.h"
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

  auto form1 = std::make_unique<sorbane::TForm1>();  // FormCreate runs as it is built
  sorbane::Form1 = form1.get();
  auto form2 = std::make_unique<sorbane::TForm2>();  // hidden until a Prompt
  sorbane::Form2 = form2.get();
  bool windows_up = true;
  // The end of the session saves as the close box does and ends the program;
  // no box waits for the user from then on. It stays until the windows have
  // gone, so that it also ends a box that their destruction shows.
  sorbane::SessionEnd session_end(
      [&] {
        application.BeginSessionEnd();
        if (windows_up)
          form1->close();
        application.Terminate();  // also when a close was already under way
      },
      [&] {
        if (windows_up)
          form1->Controller().CloseQuery();
      });

  // Qt ends the program itself when the display server goes first: what the
  // user changed is saved all the same, with no box.
  const sorbane::DisplayLossSave display_loss([&] {
    if (!windows_up)
      return;
    application.BeginSessionEnd();
    form1->SaveWithoutDisplay();
  });

  form1->show();  // the settings storage's OnShow, then FormShow
  application.exec();
  // The settings storage saves at the destruction if no close request did.
  windows_up = false;
  form2.reset();
  sorbane::Form2 = nullptr;
  form1.reset();
  sorbane::Form1 = nullptr;
  return application.ExitStatus();
}
