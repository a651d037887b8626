#pragma once

#include "model/family.h"

#include <QIcon>
#include <QSize>

namespace plotvik {

/// The toolbar pictures are 28 x 28 pixels.
inline constexpr QSize kToolbarIconSize { 28, 28 };

/// Makes the pictures of the main window reachable (the resources live in a static library, so they
/// register on demand). Safe to call more than once.
void registerShellResources();

/// The toolbar picture of a family: a tiny graph of its curve.
QIcon familyIcon(FunctionFamily family);
/// The save button's picture, the same in its normal, pressed and disabled states.
QIcon saveIcon();
/// The help button's picture.
QIcon helpIcon();
/// The main window's own icon.
QIcon applicationIcon();

} // namespace plotvik
