#pragma once

#include <QByteArray>
#include <QString>

class QImage;

namespace plotvik {

/// A GIF file in memory, or why it could not be made.
struct GifEncoding {
    QByteArray bytes;
    /// Empty when `bytes` holds the file.
    QString failure;
};

/// Encodes `image` as a GIF 87a file of one frame (giflib; Qt has no GIF writer).
///
/// GIF holds at most 256 colours. A graph has a handful (background, grid, axes, curves, labels) plus the
/// shades of the labels' smoothed edges; when there are more than 256, the 255 most frequent are kept
/// exactly and every other colour takes the nearest kept one, so the lines keep their true colours and
/// only edge shades shift a little. A transparent or semi-transparent image is taken as opaque.
GifEncoding encodeGif(const QImage& image);

} // namespace plotvik
