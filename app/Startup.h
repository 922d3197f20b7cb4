#pragma once

// Creates every window of the program, hidden, in the fixed start-up order; the first
// becomes the main window.
void CreateForms();
