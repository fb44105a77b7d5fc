#!/usr/bin/env bash
# Installs, with apt-get and by package name, whatever the build, the program
# and the test suite need and this machine lacks. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  # The window: Qt 6 Widgets and Svg (the pictures and the icon), the font the
  # captions are measured for, and an X server for the tests and benchmarks
  # that need a real display.
  qt6-base-dev qt6-svg-dev fonts-liberation xvfb xauth
  # The X server's own record of the windows (xcb): the main window's frame,
  # and a box's window destroyed from outside.
  libxcb1-dev
  # GLib, whose main loop Qt runs on: the look for pending events between
  # two draws.
  libglib2.0-dev
  # Fuzzing: clang with libFuzzer.
  clang libclang-rt-14-dev
  # The help document and the desktop installation: chmcmd and chmls (fp-utils),
  # rsvg-convert for the icon sizes, desktop-file-validate; xchm opens the help
  # through xdg-open, which needs file to tell a document's type.
  fp-utils librsvg2-bin desktop-file-utils xchm xdg-utils file
  # The Debian package and its tests: dpkg-shlibdeps for the dependencies,
  # lintian (with man for its manual page checks), appstreamcli.
  dpkg-dev lintian man-db appstream
  # Tests under a window manager: openbox, and xdotool, wmctrl, xprop, xwininfo
  # and xmessage (x11-utils) to drive and read the windows from outside.
  openbox xdotool wmctrl x11-utils
  # The count of the program's X round trips (bench/x11_round_trips.sh).
  xtrace
  # Wayland sessions, with and without Xwayland: a headless weston for the
  # tests, and Qt's Wayland platform, which the program runs on without an X
  # server.
  weston xwayland qt6-wayland
  # The screen-reader tests: a private D-Bus session, the accessibility bus
  # and its client for Python.
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
)

bash "$(dirname "$0")/install-packages.sh" "${packages[@]}"
