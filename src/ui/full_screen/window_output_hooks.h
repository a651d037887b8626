#pragma once

#include "output/picture_save.h"

#include <functional>

namespace plotvik {

class FullScreenView;

/// Shows the view modally over the main window; returns once it has been closed.
void presentFullScreenView(FullScreenView& view);

/// The dialogs of a window's way out: the save dialog and the showing of the full-screen view. The
/// program asks the user and shows the view modally; tests answer and look at the view themselves.
struct WindowOutputHooks {
    PictureFileDialog askFile = askPictureFile;
    /// Shows the view and returns once it has been closed.
    std::function<void(FullScreenView&)> present = presentFullScreenView;
};

} // namespace plotvik
