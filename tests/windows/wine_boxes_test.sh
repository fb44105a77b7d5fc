#!/usr/bin/env bash
# The Windows program's boxes under Wine on an X server without a window
# manager (run by x_session.sh --screen 1280x1024x24), where nothing but the
# program itself keeps a window on the screen: with the main window in the
# screen's bottom-right corner, the message box (Alt+T, a draw before any
# combination) and the input box (Alt+R, the stop amount) open wholly on it.
# Before that, a stored rectangle too small to use (1 x 1) gives the window
# its own size, 450 x 347, at the stored place.
#
#   wine_boxes_test.sh WINE SORBANE_EXE PROBE_EXE
set -euo pipefail
wine=$1 program=$2 probe=$3
screen_width=1280 screen_height=1024

# shellcheck source=wine_session.sh
source "$(dirname "$0")/wine_session.sh"
# shellcheck source=../support/find_window.sh
source "$(dirname "$0")/../support/find_window.sh"

[[ $(xdpyinfo | sed -n 's/.*dimensions: *\([0-9x]*\) pixels.*/\1/p') == "${screen_width}x${screen_height}" ]] ||
  fail "the screen is not ${screen_width}x${screen_height}"

printf '[TForm1]\r\nPixelsPerInch=96\r\nNormPos=100,80,101,81\r\n' >SorbaneV310.ini
"$wine" "$program" &
pid=$!
wait_for "the main window" shown TForm1
[[ $(probe rect TForm1) == "100 80 550 427" ]] ||
  fail "a 1 x 1 rectangle gave the main window $(probe rect TForm1), not 100 80 550 427"
xdotool windowfocus --sync "$(find_window 30 --name '^Sorbane V3.10$')"
key Escape
wait_for "the end of the program" ended

# The main window's outer rectangle in the bottom-right corner, 330 x 200.
printf '[TForm1]\r\nPixelsPerInch=96\r\nNormPos=950,824,1280,1024\r\nCheckBox1_Checked=True\r\n' \
  >SorbaneV310.ini
"$wine" "$program" &
pid=$!
wait_for "the main window" shown TForm1
read -r left top right bottom < <(probe rect TForm1)
((right == screen_width && bottom == screen_height)) ||
  fail "main window at $left $top $right $bottom, not in the bottom-right corner"
# No window manager gives the focus: the keys go to the window that has it.
xdotool windowfocus --sync "$(find_window 30 --name '^Sorbane V3.10$')"

# Each box wholly on the screen, and no further from the main window's
# corner + 40, + 40 than it needs to be.
wholly_on_screen() {
  local box_left box_top box_right box_bottom
  read -r box_left box_top box_right box_bottom < <(probe rect "$1")
  ((box_left >= 0 && box_top >= 0 && box_right <= screen_width && box_bottom <= screen_height)) ||
    fail "$2 at $box_left $box_top $box_right $box_bottom, beyond the screen"
  ((box_right == screen_width || box_left == left + 40)) ||
    fail "$2 moved further than needed: at $box_left $box_top $box_right $box_bottom"
  ((box_bottom == screen_height || box_top == top + 40)) ||
    fail "$2 moved further than needed: at $box_left $box_top $box_right $box_bottom"
}

key alt+t
wait_for "the message box" shown TMessageForm
wholly_on_screen TMessageForm "the message box"
key Return
wait_for "the message box to close" gone TMessageForm

key alt+r
wait_for "the input box" shown TForm2
wholly_on_screen TForm2 "the input box"
key Escape
wait_for "the input box to close" gone TForm2

key Escape
wait_for "the end of the program" ended
pid=
echo "PASS"
