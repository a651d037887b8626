#pragma once

#include <QString>

#include <functional>

namespace plotvik {

/// A function window's access to the program's settings store, for the one setting it keeps itself
/// (`settings::kShowMovedSymLB`, the linear-fractional window's moved axes).
/// `read` gives "" for a key that is absent. Either may be empty: nothing is read or written then.
struct WindowSettings {
    std::function<QString(const QString& section, const QString& key)> read;
    std::function<void(const QString& section, const QString& key, const QString& value)> write;
};

} // namespace plotvik
