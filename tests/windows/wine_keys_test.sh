#!/usr/bin/env bash
# The Windows program's keys, boxes and end under Wine on an X server without
# a window manager (run by x_session.sh), where Wine takes Alt+Space for the
# window menu as Windows does, and the focus goes only where the program,
# Wine and xdotool put it:
# - a box left for another window and activated again takes the keys in its
#   control: Space closes the message box; typing replaces the input box's
#   selected text and Enter confirms what was typed;
# - Alt+Space, Esc, Esc, Enter draws a random combination (no entry box);
# - a log-off that another program cancels, then a change, then Esc: the
#   change is saved;
# - WM_CLOSE sent by another program ends the program.
#
#   wine_keys_test.sh WINE SORBANE_EXE PROBE_EXE
set -euo pipefail
wine=$1 program=$2 probe=$3

# shellcheck source=wine_session.sh
source "$(dirname "$0")/wine_session.sh"
text_matches() { [[ $(probe text "$1") =~ $2 ]]; }
ini() { tr -d '\r' <SorbaneV310.ini; }
combination='^([0-9]+ - ){6}[0-9]+$'

# Gives the X focus to the visible window of that title, which Wine then
# activates.
titled() { xdotool search --onlyvisible --name "$1"; }
focus() {
  wait_for "a window titled $1" titled "$1" >/dev/null
  xdotool windowfocus --sync "$(titled "$1" | head -1)"
}
foreground_is() { [[ $(probe foreground) == "$1" ]]; }
start() {
  "$wine" "$program" &
  pid=$!
  wait_for "the main window" shown TForm1
  focus '^Sorbane V3.10$'
}
# Activates a window of another program, then the box of that title and
# class again. With no window manager to give it back, the X focus then goes
# with the box: closed, its X window takes it away; the test gives it back
# to the main window.
leave_and_come_back() {
  probe away || fail "the probe's window was never activated"
  focus "$1"
  wait_for "the $2 active again" foreground_is "$2"
}

printf '[TForm1]\r\nPixelsPerInch=96\r\nNormPos=100,80,550,427\r\nCheckBox1_Checked=True\r\n' \
  >SorbaneV310.ini
start

# A draw before any combination: the message box, left and come back to.
key alt+t
wait_for "the message box" shown TMessageForm
leave_and_come_back '^Sorbane et combinaisons$' TMessageForm
key space
wait_for "Space to close the message box" gone TMessageForm
focus '^Sorbane V3.10$'

# The stop amount's box: its field keeps the focus and its selection.
key alt+r
wait_for "the input box" shown TForm2
leave_and_come_back 'si meilleur gain >= 36340' TForm2
key 5 0 0 0
field_is() { probe texts TForm2 | grep -qxF "$1"; }
wait_for "5000 typed over the selected amount" field_is 5000
key Return
wait_for "the input box to close" gone TForm2
focus '^Sorbane V3.10$'
key alt+r
wait_for "the input box" shown TForm2
wait_for "the stop amount 5000 confirmed by Enter" field_is 5000
key Escape
wait_for "the input box to close" gone TForm2

# Alt+Space opens the window menu; the menu's keys choose no variant of the
# focused "Générer la combinaison", which Enter then clicks.
key alt+space
wait_for "the window menu" shown '#32768'
key Escape
wait_for "the window menu to close" gone '#32768'
key Escape Return
combination_or_entry_box() { text_matches Edit4 "$combination" || shown TForm2; }
wait_for "a combination" combination_or_entry_box
gone TForm2 || fail "Alt+Space armed the typed combination: the entry box opened"

# A log-off that another program cancels saves at its query; a change after
# it is saved by Esc.
probe logoff-cancelled || fail "the log-off's query was refused"
ini | grep -qxF "Edit4_Text=$(probe text Edit4)" || fail "the log-off's query saved nothing: $(ini)"
before=$(probe text Edit3)
key alt+c
changed() { [[ $(probe text Edit3) != "$before" ]] && text_matches Edit4 "$combination"; }
wait_for "a new combination" changed
after=$(probe text Edit3)
key Escape
wait_for "the end of the program" ended
pid=
ini | grep -qxF "Edit3_Text=$after" || fail "the change after the cancelled log-off is lost: $(ini)"

# WM_CLOSE sent by another program, with no other message coming after it.
start
probe send-close || fail "WM_CLOSE was not handled"
wait_for "the end after another program's WM_CLOSE" ended
pid=
echo "PASS"
