#pragma once

#include <QString>

#include <functional>

class QImage;
class QIODevice;

namespace plotvik {

class Canvas;

/// The picture files the program writes.
enum class PictureFormat { Png, Bmp, Svg, Jpeg, Gif };

/// What became of a picture file.
struct PictureWriteResult {
    /// Empty when the file was written; otherwise why it was not, in the system's words
    /// (e.g. "No space left on device").
    QString failure;

    bool written() const { return failure.isEmpty(); }
};

/// A picture's file in memory, or why it could not be made.
struct EncodedPicture {
    QByteArray bytes;
    /// Empty when `bytes` hold the file.
    QString failure;
};

/// Writes a drawing as a picture file, for the command-line renderer and the "save picture" command.
///
/// PNG, BMP, JPEG and GIF are the image of the program's own canvas (`GraphCanvas`), with the tick labels
/// painted over the lines as on the screen (PNG through libpng in `encodePng`, GIF through giflib, BMP and JPEG through
/// Qt's writers); SVG paints the same drawing as vector paths (`PainterCanvas`). A file is written whole or not at all:
/// the picture goes to a temporary file beside the target, which takes the target's name only once every byte of it was
/// written. A full disk or a folder that cannot be written to leaves the target as it was and reports why.
class PictureWriter {
public:
    /// Pictures `widthTwips` x `heightTwips`, converted at `dpi` pixels per inch (pixels = twips * dpi / 1440).
    PictureWriter(double widthTwips, double heightTwips, double dpi);

    /// Calls `draw` once with a fresh canvas of the picture's size and writes what it drew to `path`.
    PictureWriteResult write(const QString& path, PictureFormat format, const std::function<void(Canvas&)>& draw) const;

    /// The work of `write` cut in three, for a caller that draws the next picture while this one is encoded
    /// and written: the drawing, done now, returning the encoding of its file's bytes, and the file, whole or not
    /// at all. The encoding and the file need no Qt GUI, so they may run on any thread.
    std::function<EncodedPicture()> drawThenEncode(
        PictureFormat format, const std::function<void(Canvas&)>& draw) const;
    static PictureWriteResult writeFile(const QString& path, const QByteArray& bytes);

private:
    /// Encodes a raster picture into `device`.
    static PictureWriteResult encodeRaster(const QImage& image, PictureFormat format, QIODevice& device);
    /// Paints the drawing as an SVG document into `device`.
    void paintSvg(QIODevice& device, const std::function<void(Canvas&)>& draw) const;

    double m_width;
    double m_height;
    double m_dpi;
};

} // namespace plotvik
