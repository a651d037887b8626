/*
 * Names the colour keys of the store and lists every colour key in the order it is written.
 */
#include "ui/settings_keys.h"

#include "model/number_text.h"

namespace plotvik {

QString colourKeyName(ColourSetId set, int entry)
{
    const std::string_view name = colourSetKeyName(set);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))
        + QString::fromStdString(formatWhole(entry));
}

std::array<ColourKey, kColourKeyCount> colourKeysInWriteOrder()
{
    std::array<ColourKey, kColourKeyCount> keys {};
    std::size_t next = 0;
    // Entries form the outer loop, so keys[1] is entry 0 of set 1, and keys[kColourSetCount] is
    // entry 1 of set 0.
    for (int entry = 0; entry < kColoursPerSet; ++entry) {
        for (int set = 0; set < kColourSetCount; ++set)
            keys[next++] = ColourKey { static_cast<ColourSetId>(set), entry };
    }
    return keys;
}

} // namespace plotvik
