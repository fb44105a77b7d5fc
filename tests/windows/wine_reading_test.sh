#!/usr/bin/env bash
# What a reader gets of the Windows program under Wine, on an X server without
# a window manager (run by x_session.sh), read back through win32_probe:
# each control's name as a screen reader finds it (the static control before
# a field in the order of the windows, or the control's own text), with the
# tab order unchanged.
#
#   wine_reading_test.sh WINE SORBANE_EXE PROBE_EXE
set -euo pipefail
wine=$1 program=$2 probe=$3

# shellcheck source=wine_session.sh
source "$(dirname "$0")/wine_session.sh"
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

kill "$pid"
pid=
echo "PASS"
