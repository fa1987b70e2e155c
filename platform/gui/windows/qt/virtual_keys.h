#pragma once

// Private to the window core: Qt's keys as the platform's virtual key codes.
#include <QKeyEvent>

namespace platform::gui::qt {

// 0 for a key the platform had no code for.
unsigned VirtualKeyOf(const QKeyEvent& event);

}  // namespace platform::gui::qt
