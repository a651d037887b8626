/*
 * Encodes a QImage as PNG into a QByteArray through libpng's write callbacks. encodePng prepares
 * Indexed8 rows with their palette, or RGB888 rows for any other format, and writePng writes the
 * header, palette, resolution and rows. An empty result means the encoding failed.
 */
#include "output/png_encoder.h"

#include <QImage>

#include <png.h>

#include <vector>

namespace plotvik {

namespace {

    // Fastest zlib level. The file is larger, but the graph's flat areas still compress well.
    constexpr int kCompressionLevel = 1;
    // Used only for RGB rows; indexed rows are written unfiltered.
    constexpr int kFilters = PNG_FILTER_UP;

    void appendBytes(png_structp png, png_bytep data, png_size_t length)
    {
        static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(length));
    }

    // Nothing to flush, since the bytes go straight into the QByteArray.
    void noFlush(png_structp) { }

    /// The header, palette and resolution of `image` (Indexed8 or RGB888), then its rows. libpng reports an error
    /// by a long jump back here, so nothing with a destructor lives in this function.
    bool writePng(png_structp png, png_infop info, const QImage& image, const png_color* palette, int paletteSize)
    {
        // libpng jumps back to this point on any error after this line, making the function return
        // false.
        if (setjmp(png_jmpbuf(png)))
            return false;
        const bool indexed = palette != nullptr;
        png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8,
            indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
            PNG_FILTER_TYPE_DEFAULT);
        if (indexed)
            png_set_PLTE(png, info, palette, paletteSize);
        // The resolution chunk is written only when both densities are known.
        if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0)
            png_set_pHYs(png, info, png_uint_32(image.dotsPerMeterX()), png_uint_32(image.dotsPerMeterY()),
                PNG_RESOLUTION_METER);
        png_set_compression_level(png, kCompressionLevel);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, indexed ? PNG_FILTER_NONE : kFilters);
        png_write_info(png, info);
        for (int y = 0; y < image.height(); ++y)
            png_write_row(png, image.constScanLine(y));
        png_write_end(png, info);
        return true;
    }

} // namespace

QByteArray encodePng(const QImage& image)
{
    const bool indexed = image.format() == QImage::Format_Indexed8;
    // A null result, for example when the conversion cannot allocate, makes encodePng return an
    // empty array.
    const QImage rows = indexed ? image : image.convertToFormat(QImage::Format_RGB888);
    if (rows.isNull())
        return {};
    std::vector<png_color> palette;
    // Only an Indexed8 image has a colour table; for RGB888 rows the palette stays empty and is
    // not passed on.
    for (const QRgb colour : rows.colorTable())
        palette.push_back(png_color { png_byte(qRed(colour)), png_byte(qGreen(colour)), png_byte(qBlue(colour)) });

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    QByteArray bytes;
    bool written = false;
    if (info) {
        png_set_write_fn(png, &bytes, appendBytes, noFlush);
        written = writePng(png, info, rows, indexed ? palette.data() : nullptr, int(palette.size()));
    }
    // Runs on every path, so structures created before a failure are released.
    png_destroy_write_struct(&png, &info);
    return written ? bytes : QByteArray();
}

} // namespace plotvik
