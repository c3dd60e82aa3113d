#pragma once
// Names of the actions that page 8 reaches through the table of actions, kept
// apart from the page so that code without Qt can register them.
#include <string>

// Page 8's menus that take the drawing out of the page (copy, printing,
// panel of sheets, printer orientation, export, listings, author's name):
// each runs the action named after its menu item, "Form8_" and the item's
// name, and says that it is not available until that action is registered.
inline std::string ActionMenuPage8(const std::string& menu) { return "Form8_" + menu; }
