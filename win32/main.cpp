// The program: the application object, the main window and the input box,
// and the message loop until the program is told to end.

#include <windows.h>

#include "application.h"
#include "error_box.h"
#include "form1_table.h"
#include "form1_window.h"
#include "input_box.h"
#include "wide_text.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  using namespace sorbane;
  Application application(instance);
  application.SetTitle(Wide(kApplicationTitle));
  try {
    TForm2 form2;
    TForm1 form1(instance, form2);
    form2.Create(form1.Handle(), form1.Dpi());
    form1.Show();
    application.Run();
    form1.Destroy();
  } catch (const std::exception& failure) {
    ExecErrorBox(nullptr, failure.what());
    return 1;
  }
  return 0;
}
