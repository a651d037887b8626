/*
 * Encodes a QImage as a one-frame GIF in memory with giflib. buildPalette counts the image's
 * colours with alpha forced opaque, keeps the most frequent exactly and maps every other colour to
 * its nearest kept one. encodeGif turns that palette into the global colour table, then writes
 * each row of palette indices through writeToBuffer into result.bytes. On any giflib failure the
 * bytes are cleared and giflib's message is put in failure.
 */
#include "output/gif_encoder.h"

#include <QHash>
#include <QImage>

#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace plotvik {

namespace {

    // The most entries a GIF colour table can have, so also the most colours buildPalette keeps.
    constexpr int kMaxColours = 256;

    /// The colours of an image and, for each colour, its index in the palette.
    struct Palette {
        std::vector<QRgb> colours;
        // Maps every colour of the image, kept or not, to the index of the table entry its pixels
        // are written with.
        QHash<QRgb, int> index;
    };

    // Plain RGB distance without square root. Alpha is ignored, and the largest value, 3 * 255 *
    // 255, fits easily in an int.
    int squaredDistance(QRgb a, QRgb b)
    {
        const int red = qRed(a) - qRed(b);
        const int green = qGreen(a) - qGreen(b);
        const int blue = qBlue(a) - qBlue(b);
        return red * red + green * green + blue * blue;
    }

    Palette buildPalette(const QImage& image)
    {
        QHash<QRgb, qint64> counts;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                ++counts[line[x] | 0xFF000000u];
        }
        std::vector<std::pair<qint64, QRgb>> byCount;
        byCount.reserve(static_cast<std::size_t>(counts.size()));
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            byCount.emplace_back(it.value(), it.key());
        // Most frequent first; equal counts by colour, so the same picture always gives the same file.
        std::sort(byCount.begin(), byCount.end(),
            [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });

        Palette palette;
        // With up to 256 distinct colours all are kept; with more, only 255 are kept. For example,
        // 300 colours keep the 255 most frequent, and the other 45 are mapped below.
        const std::size_t kept = byCount.size() <= kMaxColours ? byCount.size() : kMaxColours - 1;
        for (std::size_t i = 0; i < kept; ++i) {
            palette.index.insert(byCount[i].second, static_cast<int>(i));
            palette.colours.push_back(byCount[i].second);
        }
        for (std::size_t i = kept; i < byCount.size(); ++i) {
            const QRgb colour = byCount[i].second;
            int nearest = 0;
            int best = std::numeric_limits<int>::max();
            // Only the kept colours are searched. Because the comparison is strict, a tie goes to
            // the lower index, which is the more frequent colour.
            for (int k = 0; k < static_cast<int>(kept); ++k) {
                const int distance = squaredDistance(colour, palette.colours[static_cast<std::size_t>(k)]);
                if (distance < best) {
                    best = distance;
                    nearest = k;
                }
            }
            palette.index.insert(colour, nearest);
        }
        return palette;
    }

    // Output callback for EGifOpen. It appends to the QByteArray passed as user data and always
    // reports the whole length as written.
    int writeToBuffer(GifFileType* file, const GifByteType* data, int length)
    {
        static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(data), length);
        return length;
    }

    // Frees the colour map giflib allocated once encodeGif returns, on every path.
    struct MapDeleter {
        void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
    };

    QString gifFailure(int error) { return QString::fromUtf8(GifErrorString(error)); }

} // namespace

GifEncoding encodeGif(const QImage& source)
{
    GifEncoding result;
    // GIF stores width and height in 16 bits, so anything over 65535 pixels, or a null image, is
    // refused before any work.
    if (source.isNull() || source.width() > std::numeric_limits<std::uint16_t>::max()
        || source.height() > std::numeric_limits<std::uint16_t>::max()) {
        result.failure = QStringLiteral("the picture has no size GIF can hold");
        return result;
    }
    // RGB32 gives every scan line four bytes per pixel, which the QRgb reads of the scan lines in
    // both functions rely on.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const Palette palette = buildPalette(image);

    // The colour table of a GIF has a power of two entries, at least two.
    const int tableBits = std::max(1, GifBitSize(static_cast<int>(palette.colours.size())));
    // Entries beyond the palette stay black. For example, 3 colours need 2 bits, giving a
    // four-entry table with one unused slot; 255 or 256 colours fill 8 bits, or 256 entries.
    std::vector<GifColorType> table(static_cast<std::size_t>(1) << tableBits, GifColorType { 0, 0, 0 });
    for (std::size_t i = 0; i < palette.colours.size(); ++i) {
        const QRgb colour = palette.colours[i];
        table[i] = GifColorType { static_cast<GifByteType>(qRed(colour)), static_cast<GifByteType>(qGreen(colour)),
            static_cast<GifByteType>(qBlue(colour)) };
    }
    const std::unique_ptr<ColorMapObject, MapDeleter> map(
        GifMakeMapObject(static_cast<int>(table.size()), table.data()));
    if (!map) {
        result.failure = gifFailure(E_GIF_ERR_NOT_ENOUGH_MEM);
        return result;
    }

    int error = 0;
    // result.bytes is the user data that writeToBuffer appends to.
    GifFileType* file = EGifOpen(&result.bytes, writeToBuffer, &error);
    if (!file) {
        result.failure = gifFailure(error);
        return result;
    }
    // Screen descriptor with colour resolution tableBits, background index 0 and the global map.
    // The image covers the whole screen, is not interlaced and has no local map.
    bool written = EGifPutScreenDesc(file, image.width(), image.height(), tableBits, 0, map.get()) == GIF_OK
        && EGifPutImageDesc(file, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(static_cast<std::size_t>(image.width()));
    // Stops at the first failed step; the error is then read from the file before it is closed.
    for (int y = 0; written && y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[static_cast<std::size_t>(x)] = static_cast<GifPixelType>(palette.index.value(pixels[x] | 0xFF000000u));
        written = EGifPutLine(file, line.data(), image.width()) == GIF_OK;
    }
    if (!written)
        error = file->Error;
    int closeError = 0;
    // The file is closed on every path. A close failure replaces the error only when everything
    // before it succeeded, so an earlier error is the one reported.
    if (EGifCloseFile(file, &closeError) != GIF_OK && written) {
        written = false;
        error = closeError;
    }
    if (!written) {
        result.bytes.clear();
        result.failure = gifFailure(error);
    }
    return result;
}

} // namespace plotvik
