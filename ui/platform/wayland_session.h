#pragma once

namespace sorbane {

// Wayland lets a window neither choose nor learn its place on the screen, so
// a Wayland session would lose the stored placement. Where an X server is
// reachable (DISPLAY set, as Xwayland provides in GNOME and KDE sessions) and
// the user has not chosen a platform (QT_QPA_PLATFORM unset), the program
// runs through X11, with Wayland as the fallback. Call before the application
// object is built, and ForgetPlatformChoice once it is, so that the programs
// this one starts (the help viewer) choose for themselves.
void PreferX11WhereReachable();
void ForgetPlatformChoice();

// Whether the window system tells the program where its windows stand: false
// on Wayland, where a window's position reads as 0, 0 whatever it is, and
// under an X window manager that does not tell the frames it adds (Weston's,
// for Xwayland), which places windows by itself.
bool WindowPositionsKnown();

}  // namespace sorbane
