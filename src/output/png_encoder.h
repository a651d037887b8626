#pragma once

#include <QByteArray>

class QImage;

namespace plotvik {

/// Encodes `image` as a PNG file, lossless: 8-bit indexed when it is `QImage::Format_Indexed8`, else 8-bit RGB
/// (a transparent image is taken as opaque). Empty when it could not be encoded (e.g. out of memory).
///
/// Tuned for speed on graphs, whose rows mostly repeat the row above (background, vertical grid lines): every
/// row is stored with the "Up" filter and compressed at zlib level 1. Measured on 39 graphs of the seven
/// families: about a third larger than Qt's writer makes them (which tries every filter on every row and
/// compresses at level 6), in less than half of its time.
QByteArray encodePng(const QImage& image);

} // namespace plotvik
