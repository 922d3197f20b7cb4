#pragma once

// What the toolkit does differently per operating system lives behind these calls.
class QWidget;

namespace platform {

// Makes the families the windows name (Tahoma, Times New Roman, MS Sans Serif) resolve to
// installed fonts with the same metrics.
void installFontSubstitutes();

// True when the process runs with administrator rights (root), where the web engine's
// sandbox cannot start.
bool runsAsAdministrator();

// Gives a window the empty title its caption asks for; Qt itself puts the program's
// name in place of an empty title.
void showEmptyTitle(QWidget* window);

// False when there is plainly no display for the windows (no X11 or Wayland server named).
bool displayAvailable();

} // namespace platform
