#pragma once

#include <QString>

// Screen-reader support for the toolkit's own controls: the roles, relations and parts
// that Qt cannot know from the widget classes alone. Names come from the window
// definitions (see Build).
void InstallAccessibility();

// The Russian name a screen reader gives each of the media player's nine buttons.
QString PlayerButtonName(int button);
