#pragma once
// The keyboard as the runtime numbers it: Qt's key events turned into the Windows runtime's key codes and
// shift masks (numeric pad keys kept apart from the main digits and arrows), and the text a menu
// shows for a shortcut. A key the runtime has no code for maps to nothing and is ignored.

#include <QKeyEvent>
#include <QKeySequence>
#include <QString>
#include <optional>

#include "platform/ui/keys.h"

namespace platform::host {

// The key code and mask of a press or release. A modifier's own press carries its bit, its
// release the mask without it, whatever the window system reported.
std::optional<ui::KeyStroke> keyStrokeOf(const QKeyEvent& event);

// The character a press types, for KeyPress (0 for none): the text Qt reports when it is one
// character and neither Ctrl nor Alt is held, else the runtime's own rule for the key.
char16_t characterOf(const QKeyEvent& event, const ui::KeyStroke& stroke);

// The shortcut as Qt's key sequence, and as text: "Ctrl+N", "F5", "Shift+Del", as a menu shows it.
QKeySequence shortcutSequence(const ui::KeyStroke& stroke);
QString shortcutText(const ui::KeyStroke& stroke);

}  // namespace platform::host
