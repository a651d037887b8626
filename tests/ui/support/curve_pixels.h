#pragma once

#include <QImage>
#include <QRgb>

#include <cstdlib>

namespace plotvik::test {

/// Curves are smooth: a pixel they cross takes their colour only as far as they cover it. A pixel
/// counts as the curve's where every channel lies within `tolerance` of the colour, which a curve
/// covering about three quarters of a pixel reaches on any background.
inline int pixelsNear(const QImage& image, QRgb wanted, int tolerance = 64)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = line[x];
            count += std::abs(qRed(pixel) - qRed(wanted)) <= tolerance
                    && std::abs(qGreen(pixel) - qGreen(wanted)) <= tolerance
                    && std::abs(qBlue(pixel) - qBlue(wanted)) <= tolerance
                ? 1
                : 0;
        }
    }
    return count;
}

} // namespace plotvik::test
