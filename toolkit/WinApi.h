#pragma once

// The few window-system calls the handlers make, with their classic names and meaning.

#include <QRegion>

#include <cstdint>
#include <functional>

class TForm;

// The system command a form carries out when sent WM_SYSCOMMAND: moving it with the
// mouse, as a drag on its title bar does.
inline constexpr unsigned kWmSysCommand = 0x0112;
inline constexpr unsigned kScDragMove = 0xF012; // move, combined with the caption hit-test

// Releases the mouse from whichever control holds it.
void ReleaseCapture();

// Delivers a message straight to the form, as its window procedure would receive it.
void Perform(TForm* form, unsigned message, unsigned wParam, long lParam);

// A rounded rectangle region from (x1, y1) up to but not including (x2, y2), with corner
// ellipses of the full width and height given.
QRegion CreateRoundRectRgn(int x1, int y1, int x2, int y2, int ellipseWidth, int ellipseHeight);

// Gives the form its shape: outside the region it neither draws nor takes the mouse.
void SetWindowRgn(TForm* form, const QRegion& region, bool redraw);

// The run-time pseudo-random generator.
void Randomize();      // re-seeds from the clock
int Random(int range); // uniform in 0 .. range - 1

// Where Randomize reads its seed; tests set a fixed one.
void setRandomClock(std::function<std::uint64_t()> clock);
