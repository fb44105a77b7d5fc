#!/usr/bin/env bash
# The Windows program under Wine, Xvfb and openbox (run by x_session.sh
# --wm), driven with xdotool like a user, and read back through win32_probe:
# a start at the stored place, a message box at the main window's left + 40,
# top + 40 as Win32 reports it and copied by Ctrl+C, the input box there too,
# Alt+C, a draw, a run of 100, the statistics window and a run of 1000 that
# it follows, maximising and un-maximising, Esc; then the settings file, and a second start at the
# rectangle the first one saved, ended by a close request; then a start at
# 144 pixels per inch, with another size chosen in the selector.
#
#   wine_window_test.sh WINE SORBANE_EXE PROBE_EXE
set -euo pipefail
wine=$1 program=$2 probe=$3

# shellcheck source=wine_session.sh
source "$(dirname "$0")/wine_session.sh"
# shellcheck source=../support/find_window.sh
source "$(dirname "$0")/../support/find_window.sh"
text_matches() { [[ $(probe text "$1") =~ $2 ]]; }
rect_is() { [[ $(probe rect "$1") == "$2" ]]; }
placement_is() {
  last_placement=$(probe placement)
  [[ $last_placement == $1 ]]
}
ini() { tr -d '\r' <SorbaneV310.ini; }

start() {
  "$wine" "$program" &
  pid=$!
  wait_for "the main window" shown TForm1
  local window
  window=$(find_window 30 --name '^Sorbane V3.10$')
  xdotool windowactivate --sync "$window"
}

# Waits for a box of that window class and checks that it stands at +40,+40
# of the main window's stored place, 100,80.
box_at_plus_40() {
  wait_for "$2" shown "$1"
  local left top
  read -r left top _ _ < <(probe rect "$1")
  [[ "$left $top" == "140 120" ]] || fail "$2 at $left,$top, not at 140,120"
}

# A stored place and "Bloquer les alertes", so that no alert stops the run.
printf '[TForm1]\r\nPixelsPerInch=96\r\nNormPos=100,80,550,427\r\nCheckBox1_Checked=True\r\n' \
  >SorbaneV310.ini
start
rect_is TForm1 "100 80 550 427" || fail "start at $(probe rect TForm1), not at the stored place"
# A label fitted to its text, to see the font scaled at another resolution.
read -r label_left label_top label_right label_bottom < <(probe control Label4)

# A draw before any combination: the message box at +40,+40.
key alt+t
box_at_plus_40 TMessageForm "the message box"
# Ctrl+C copies the box: rules, title, message, button.
key ctrl+c
rule=---------------------------
copied="$rule
Sorbane et combinaisons
$rule
Il faut générer une combinaison avant de générer un tirage...
$rule
OK   
$rule"
clipboard_is() { [[ $(probe clipboard) == "$copied" ]]; }
wait_for "the box on the clipboard" clipboard_is
key Return
wait_for "the message box to close" gone TMessageForm

# The stop amount's input box at +40,+40 too; Esc cancels it.
key alt+r
box_at_plus_40 TForm2 "the input box"
key Escape
wait_for "the input box to close" gone TForm2

key alt+c
wait_for "a combination" text_matches Edit4 '^([0-9]+ - ){6}[0-9]+$'
key alt+t
wait_for "a draw" text_matches Edit5 '^[01]/1$'
key alt+g
wait_for "a run of 100" text_matches Edit5 '/101$'
combination=$(probe text Edit3)

# The statistics window from the background menu, with the counters of the
# main window and the large-wins row; Esc closes it.
open_statistics
wins=$(probe text Edit5)
statistics_match() { probe texts TStatisticsForm | grep -qxF "${wins%/*} sur 101"; }
wait_for "the statistics of 101 draws" statistics_match
probe texts TStatisticsForm | grep -qxF "Gros gains :" || fail "no large-wins row"
# A run of 1000 (the "1000 tirages" button) with the window open: it follows
# the run as far as its share allows, and shows the run's end.
read -r x y < <(probe origin)
read -r left top right bottom < <(probe control Button6)
xdotool mousemove $((x + (left + right) / 2)) $((y + (top + bottom) / 2)) click 1
wait_for "a run of 1000" text_matches Edit5 '/1101$'
wins=$(probe text Edit5)
statistics_of_1101() {
  local line
  line=$(probe texts TStatisticsForm | grep -E ' sur 1[^0-9]{1,3}101$') || return 1
  [[ $(tr -cd '0-9' <<<"${line% sur *}") == "${wins%/*}" ]]
}
wait_for "the statistics of 1101 draws" statistics_of_1101
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name 'Statistiques' | head -1)"
key Escape
wait_for "the statistics window to close" gone TStatisticsForm

# Wine reports the maximised rectangle as the normal one while maximised
# (Windows keeps the normal one); un-maximising gives the stored frame back.
probe command maximize
wait_for "the maximised window (placement: \$last_placement)" placement_is "3 *"
probe command restore
wait_for "the window un-maximised (placement: \$last_placement)" placement_is "1 100 80 550 427"
rect_is TForm1 "100 80 550 427" || fail "un-maximised at $(probe rect TForm1)"

key Escape
wait_for "the end of the program" ended
pid=

# The keys that were there keep their places, the others follow in the order
# of a save; the six values, and Visible=1 after Esc.
keys=$(ini | sed -n 's/=.*//p' | tr '\n' ' ')
expected="PixelsPerInch NormPos CheckBox1_Checked FormVersion Flags ShowCmd MinMaxPos(1600x1200) MinMaxPos NormPos(1600x1200) Visible Edit1_Text Edit2_Text Edit3_Text Edit4_Text ComboBox1_Text "
[[ $keys == "$expected" ]] || fail "keys: $keys"
for line in "NormPos=100,80,550,427" "Visible=1" "ShowCmd=1" "Edit3_Text=$combination" \
  "ComboBox1_Text=7" "CheckBox1_Checked=True"; do
  ini | grep -qxF "$line" || fail "no line $line in: $(ini)"
done

# The rectangle and the values written come back, and a close request saves
# with Visible=0.
start
rect_is TForm1 "100 80 550 427" || fail "second start at $(probe rect TForm1)"
text_matches Edit3 "^${combination}\$" || fail "Edit3 not restored"
probe command close
wait_for "the end after the close request" ended
pid=
ini | grep -qxF "Visible=0" || fail "no Visible=0 after the close request"
ini | grep -qxF "NormPos=100,80,550,427" || fail "NormPos not kept: $(ini)"

# At 144 pixels per inch, which Wine reads from the user's registry at each
# start: the window, its controls, their font and the pictures scale by 3/2,
# the boxes still stand at +40,+40 in screen pixels, and the rectangle stored
# is in device pixels.
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
[[ $(probe dpi) == 144 ]] || fail "the resolution is $(probe dpi), not 144"
printf '[TForm1]\r\nPixelsPerInch=144\r\nNormPos=100,80,775,601\r\nCheckBox1_Checked=True\r\n' \
  >SorbaneV310.ini
start
rect_is TForm1 "100 80 775 601" || fail "start at 144 pixels per inch at $(probe rect TForm1)"
for control in "Button1 24 23 218 62" "Edit4 230 348 626 380" "gagne 144 120 192 168"; do
  name=${control%% *}
  [[ $(probe control "$name") == "${control#* }" ]] ||
    fail "$name at $(probe control "$name") at 144 pixels per inch, not ${control#* }"
done
[[ $(probe scrollbars) == "0 0" ]] || fail "scroll bars at 144 pixels per inch: $(probe scrollbars)"
# The label's text, in a font one and a half times as large, within a pixel
# or two of rounding.
read -r left top right bottom < <(probe control Label4)
scaled() { (($2 * 2 >= $1 * 3 - 4 && $2 * 2 <= $1 * 3 + 4)); }
if ! scaled $((label_right - label_left)) $((right - left)) ||
  ! scaled $((label_bottom - label_top)) $((bottom - top)); then
  fail "Label4 $((right - left))x$((bottom - top)) at 144 pixels per inch," \
    "$((label_right - label_left))x$((label_bottom - label_top)) at 96"
fi
key alt+t
box_at_plus_40 TMessageForm "the message box at 144 pixels per inch"
key Return
wait_for "the message box to close" gone TMessageForm

# Another size chosen in the selector with the keyboard: the combinations and
# the draws that follow are of that size.
read -r x y < <(probe origin)
read -r left top _ bottom < <(probe control ComboBox1)
xdotool mousemove $((x + left + 10)) $((y + (top + bottom) / 2)) click 1
key Down Down Down
wait_for "the size 9 in the selector" text_matches ComboBox1 '^9$'
key alt+c
wait_for "a combination of 9" text_matches Edit4 '^([0-9]+ - ){8}[0-9]+$'
key alt+t
wait_for "a draw" text_matches Edit5 '^[01]/1$'
key Escape
wait_for "the end of the program" ended
pid=
for line in "PixelsPerInch=144" "NormPos=100,80,775,601" "ComboBox1_Text=9"; do
  ini | grep -qxF "$line" || fail "no line $line at 144 pixels per inch in: $(ini)"
done
echo "PASS"
