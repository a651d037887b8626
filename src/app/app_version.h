#pragma once

#include <QString>

namespace plotvik {

/// The program's version. The main window's caption, the stored "Version" setting and the update check
/// all write it as major "." minor "." revision.
inline constexpr int kVersionMajor = 0;
inline constexpr int kVersionMinor = 5;
inline constexpr int kVersionRevision = 1;

/// "0.5.1".
inline QString programVersionText()
{
    return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

} // namespace plotvik
