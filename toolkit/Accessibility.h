#pragma once

// Screen-reader support for the toolkit's own controls: the roles, relations and parts
// that Qt cannot know from the widget classes alone. Names come from the window
// definitions (see Build).
void InstallAccessibility();
