#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace sorbane {

// The main window's buttons, each with its handler: Button1Click and so on.
enum class Form1Button { Button1, Button2, Button3, Button4, Button5, Button6, Button7 };

inline constexpr std::array<Form1Button, 7> kForm1Buttons = {
    Form1Button::Button1, Form1Button::Button2, Form1Button::Button3, Form1Button::Button4,
    Form1Button::Button5, Form1Button::Button6, Form1Button::Button7};

// The button's component name, as the control table has it: "Button1".
const char* ButtonName(Form1Button button);

// The button of that component name; nothing for any other control.
std::optional<Form1Button> ButtonNamed(std::string_view name);

}  // namespace sorbane
