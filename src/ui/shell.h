#pragma once

#include "ui/dialog_launcher.h"
#include "ui/status_panels.h"
#include "ui/window_manager.h"

namespace plotvik {

/// The services of the main window a function window uses. The main window implements all three; tests
/// give each a fake of its own.
struct ShellServices {
    WindowManager& windows;
    StatusPanels& panels;
    DialogLauncher& dialogs;
};

} // namespace plotvik
