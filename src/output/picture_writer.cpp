#include "output/picture_writer.h"

#include "output/gif_encoder.h"
#include "output/png_encoder.h"

#include "ui/widgets/graph_canvas.h"
#include "ui/widgets/painter_canvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace plotvik {

namespace {

    /// JPEG blurs sharp one-pixel lines; a high quality keeps the curve and the labels crisp.
    constexpr int kJpegQuality = 95;

    PictureWriteResult failed(const QSaveFile& file) { return PictureWriteResult { file.errorString() }; }

    /// Puts `bytes` under `path` whole or not at all. They go to a temporary file beside the target, which
    /// takes the target's name only when every byte was written; otherwise it is removed.
    PictureWriteResult writeWhole(const QString& path, const QByteArray& bytes)
    {
        QSaveFile file(path);
        // Unbuffered, so a short write (a disk filling up) shows at the write, and the write of the rest
        // fails with the system's reason; a buffered write's failure would only show while committing,
        // which does not report it.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return failed(file);
        for (qint64 done = 0; done < bytes.size();) {
            const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
            if (written <= 0)
                return failed(file);
            done += written;
        }
        if (!file.commit())
            return failed(file);
        return {};
    }

    /// The picture with 8-bit indices into a table of its own colours when it has no more than 256 of them
    /// (every pixel keeps its colour exactly), else the picture itself. A graph mostly has a few hundred at
    /// the most: indexed, its PNG is smaller and quicker to compress.
    QImage indexedWhenLossless(const QImage& picture)
    {
        constexpr int kMostColours = 256;
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        QHash<QRgb, uchar> indexOf;
        QList<QRgb> table;
        QImage indexed(rgb.size(), QImage::Format_Indexed8);
        if (indexed.isNull())
            return picture;
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            uchar* to = indexed.scanLine(y);
            for (int x = 0, width = rgb.width(); x < width; ++x) {
                // Most pixels continue a run of one colour (the background above all): no look-up for them.
                if (x > 0 && from[x] == from[x - 1]) {
                    to[x] = to[x - 1];
                    continue;
                }
                const auto found = indexOf.constFind(from[x]);
                if (found != indexOf.constEnd()) {
                    to[x] = *found;
                    continue;
                }
                if (table.size() == kMostColours)
                    return picture;
                to[x] = static_cast<uchar>(table.size());
                indexOf.insert(from[x], to[x]);
                table.append(from[x]);
            }
        }
        indexed.setColorTable(table);
        indexed.setDotsPerMeterX(picture.dotsPerMeterX());
        indexed.setDotsPerMeterY(picture.dotsPerMeterY());
        return indexed;
    }

} // namespace

PictureWriter::PictureWriter(double widthTwips, double heightTwips, double dpi)
    : m_width(widthTwips)
    , m_height(heightTwips)
    , m_dpi(dpi)
{
}

PictureWriteResult PictureWriter::write(
    const QString& path, PictureFormat format, const std::function<void(Canvas&)>& draw) const
{
    // The picture is made in memory first, so nothing is written before it is complete.
    const EncodedPicture picture = drawThenEncode(format, draw)();
    if (!picture.failure.isEmpty())
        return PictureWriteResult { picture.failure };
    return writeFile(path, picture.bytes);
}

std::function<EncodedPicture()> PictureWriter::drawThenEncode(
    PictureFormat format, const std::function<void(Canvas&)>& draw) const
{
    if (format == PictureFormat::Svg) {
        EncodedPicture picture;
        QBuffer buffer(&picture.bytes);
        buffer.open(QIODevice::WriteOnly);
        paintSvg(buffer, draw);
        return [picture] { return picture; };
    }
    GraphCanvas canvas;
    canvas.setForcedDpi(m_dpi);
    canvas.setFixedTwipsSize(m_width, m_height);
    draw(canvas);
    return [image = canvas.composedImage(), format] {
        EncodedPicture picture;
        QBuffer buffer(&picture.bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.failure
            = encodeRaster(format == PictureFormat::Png ? indexedWhenLossless(image) : image, format, buffer).failure;
        return picture;
    };
}

PictureWriteResult PictureWriter::writeFile(const QString& path, const QByteArray& bytes)
{
    return writeWhole(path, bytes);
}

PictureWriteResult PictureWriter::encodeRaster(const QImage& image, PictureFormat format, QIODevice& device)
{
    if (format == PictureFormat::Gif) {
        const GifEncoding gif = encodeGif(image);
        if (!gif.failure.isEmpty())
            return PictureWriteResult { gif.failure };
        device.write(gif.bytes);
        return {};
    }
    if (format == PictureFormat::Png) {
        const QByteArray png = encodePng(image);
        if (png.isEmpty())
            return PictureWriteResult { QStringLiteral("the picture could not be encoded") };
        device.write(png);
        return {};
    }
    const char* name = format == PictureFormat::Jpeg ? "JPEG" : "BMP";
    // JPEG has no alpha channel; the opaque copy keeps Qt from blending the picture against black.
    const QImage opaque = format == PictureFormat::Jpeg ? image.convertToFormat(QImage::Format_RGB32) : image;
    if (!opaque.save(&device, name, format == PictureFormat::Jpeg ? kJpegQuality : -1))
        return PictureWriteResult { QStringLiteral("the picture could not be encoded") };
    return {};
}

void PictureWriter::paintSvg(QIODevice& device, const std::function<void(Canvas&)>& draw) const
{
    const int width = qRound(m_width * m_dpi / TwipsScale::kTwipsPerInch);
    const int height = qRound(m_height * m_dpi / TwipsScale::kTwipsPerInch);
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(QSize(width, height));
    generator.setViewBox(QRect(0, 0, width, height));
    generator.setResolution(qRound(m_dpi));
    generator.setTitle(QStringLiteral("Plotvik"));
    QPainter painter(&generator);
    PainterCanvas canvas(painter, m_width, m_height, m_dpi, QGuiApplication::palette());
    draw(canvas);
    canvas.paintLabels();
}

} // namespace plotvik
