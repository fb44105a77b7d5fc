#!/usr/bin/env bash
# What a reader gets of the Windows program under Wine, on an X server without
# a window manager (run by x_session.sh), read back through win32_probe:
# each control's name as a screen reader finds it (the static control before
# a field in the order of the windows, or the control's own text), with the
# tab order unchanged; then, after a run of 1000, the statistics window from
# the background menu: its chart painted (its bars' colours on the screen),
# every column of its table at least as wide as its title, no sideways
# scroll bar, and the digits grouped with a space that the window's font has.
#
#   wine_reading_test.sh WINE SORBANE_EXE PROBE_EXE
set -euo pipefail
wine=$1 program=$2 probe=$3

# shellcheck source=wine_session.sh
source "$(dirname "$0")/wine_session.sh"
text_matches() { [[ $(probe text "$1") =~ $2 ]]; }
click_control() {
  local x y left top right bottom
  read -r x y < <(probe origin)
  read -r left top right bottom < <(probe control "$1")
  xdotool mousemove $((x + (left + right) / 2)) $((y + (top + bottom) / 2)) click 1
}

# "Bloquer les alertes", so that no alert stops the run.
printf '[TForm1]\r\nPixelsPerInch=96\r\nNormPos=100,80,550,427\r\nCheckBox1_Checked=True\r\n' \
  >SorbaneV310.ini
"$wine" "$program" &
pid=$!
wait_for "the main window" shown TForm1

# Control, then the name that the documented search finds, trailing blanks
# aside; and the tab order, Button2 first.
expected="gagne	Gagné
perdu	Perdu
Button1	Générer un tirage
Edit1	Numéros bleus
Edit2	Numéros bonus
Edit3	Combinaison
ComboBox1	Nombre de Numéros :
Edit4	Ordre numérique :
Button2	Générer la combinaison
Edit5	Gagnants / Tirages
Button3	100 tirages
Button4	Aide
Button5	Quitter
Edit6	GAIN :
CheckBox1	Bloquer les alertes
Edit7	Meilleur Gain :
Edit8	Cumul gains :
Button6	1000 tirages
Button7	Arrêter si...
tabs Button2 Button1 Button3 Button6 Button7 Button4 Button5 Edit1 Edit2 Edit5 Edit6 Edit7 Edit8 \
Edit3 Edit4 ComboBox1 CheckBox1"
names=$(probe names) || fail "no names read"
found=$(sed 's/ *$//' <<<"$names")
[[ $found == "$expected" ]] || fail "names as a screen reader finds them:
$found"

# The statistics window after a run of 1000 draws, from the background menu.
click_control Button2
wait_for "a combination" text_matches Edit4 '^([0-9]+ - ){6}[0-9]+$'
click_control Button6
wait_for "a run of 1000" text_matches Edit5 '/1000$'
open_statistics
statistics_of_1000() { probe texts TStatisticsForm | grep -qE ' sur 1[^0-9]{1,3}000$'; }
wait_for "the statistics of 1000 draws" statistics_of_1000

layout=$(probe statistics)
echo "$layout"
read -r _ hscroll inside < <(grep '^table ' <<<"$layout")
((hscroll == 0)) || fail "the table scrolls sideways"
total=0
while read -r _ width title_width title; do
  # The list view's room around a title: 6 pixels a side.
  ((width >= title_width + 12)) || fail "column \"$title\" $width wide, its title $title_width"
  total=$((total + width))
done < <(grep '^column ' <<<"$layout")
((total <= inside)) || fail "columns $total wide in a table $inside wide"

# The chart: its observed bars (38,98,170) and expected bars (214,214,214)
# on the screen within it.
read -r _ left top right bottom < <(grep '^chart ' <<<"$layout")
[[ -n ${bottom:-} ]] || fail "no chart"
shot=$work/statistics.png
import -window root "$shot"
colours=$(convert "$shot" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage \
  -format %c histogram:info:-)
for colour in '#2662AA' '#D6D6D6'; do
  count=$(grep -i "$colour" <<<"$colours" | sed 's/^ *\([0-9]*\):.*/\1/')
  ((${count:-0} > 100)) || fail "the chart shows ${count:-no} pixels of $colour"
done

# Digits grouped with U+202F where the font has it, else with U+00A0.
texts=$(probe texts TStatisticsForm)
if grep -qx 'font_has_narrow_space 1' <<<"$layout"; then space=$'\u202F' other=$'\u00A0'; else
  space=$'\u00A0' other=$'\u202F'
fi
grep -q "1${space}000" <<<"$texts" || fail "no digits grouped with the font's space: $texts"
! grep -q "[0-9]${other}[0-9]" <<<"$texts" || fail "digits grouped with a space the font lacks"

kill "$pid"
pid=
echo "PASS"
