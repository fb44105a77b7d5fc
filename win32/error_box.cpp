/*
 * Shows failures in the system error box under the application title. ShowErrorBox skips the box
 * once Terminate has been called, so a program that is ending does not wait on it.
 */
#include "error_box.h"

#include "application.h"
#include "box_texts.h"
#include "wide_text.h"

namespace sorbane {

void ExecErrorBox(HWND owner, const std::string& message) {
  MessageBoxW(owner, Wide(WithCrLf(ErrorBoxText(message))).c_str(),
              Application::Instance().Title().c_str(), MB_OK | MB_ICONERROR);
}

void ShowErrorBox(HWND owner, const std::string& message) {
  if (!Application::Instance().Terminated())
    ExecErrorBox(owner, message);
}

}  // namespace sorbane
