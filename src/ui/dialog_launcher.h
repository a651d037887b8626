#pragma once

namespace plotvik {

/// The program's dialogs that any window opens. The main window implements it and owns the dialogs.
class DialogLauncher {
public:
    virtual ~DialogLauncher() = default;

    virtual void showOptionsDialog() = 0;
};

} // namespace plotvik
