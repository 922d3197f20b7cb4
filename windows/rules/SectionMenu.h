#pragma once

#include "toolkit/Definition.h"

// The rows the two section menus share: topic buttons of the OK kind in green Times New
// Roman, and the back button with the circular arrows that Esc presses.
ControlDef TopicButton(const char* name, Member member, QRect bounds, const char16_t* caption,
                       int tabOrder, Handler onClick);
ControlDef BackButton(Member member, QRect bounds, std::optional<TFont> font, Handler onClick);

// A menu of topic pages is a sign that a page comes next: the web engine starts meanwhile.
void PreparePages(QWidget* menu);
