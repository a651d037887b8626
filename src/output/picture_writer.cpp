#include "output/picture_writer.h"

#include "output/gif_encoder.h"

#include "ui/widgets/graph_canvas.h"
#include "ui/widgets/painter_canvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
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
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == PictureFormat::Svg) {
        paintSvg(buffer, draw);
    } else {
        GraphCanvas canvas;
        canvas.setForcedDpi(m_dpi);
        canvas.setFixedTwipsSize(m_width, m_height);
        draw(canvas);
        const PictureWriteResult encoded = encodeRaster(canvas.composedImage(), format, buffer);
        if (!encoded.written())
            return encoded;
    }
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
    const char* name = format == PictureFormat::Png ? "PNG" : format == PictureFormat::Jpeg ? "JPEG" : "BMP";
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
