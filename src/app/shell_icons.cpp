#include "app/shell_icons.h"

#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QSvgRenderer>

#include <array>
#include <initializer_list>

// Resource registration must be named outside any namespace.
static void registerShellIconResources() { Q_INIT_RESOURCE(plotvik_icons); }

namespace plotvik {

namespace {

    // Index = family code - 1.
    constexpr std::array<const char*, kFamilyCount> kFamilyIconFiles { ":/icons/linear.svg", ":/icons/quadratic.svg",
        ":/icons/power.svg", ":/icons/exponential.svg", ":/icons/logarithmic.svg", ":/icons/root.svg",
        ":/icons/linear_fractional.svg" };

    QPixmap render(QSvgRenderer& renderer, QSize size, int scale)
    {
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    /// The SVG drawn at `size`, sharp on screens of one and two device pixels per pixel. With
    /// `sameWhenDisabled`, the disabled state shows the picture unchanged instead of greyed.
    QIcon svgIcon(const char* file, QSize size, bool sameWhenDisabled)
    {
        registerShellResources();
        QSvgRenderer renderer(QString::fromLatin1(file));
        QIcon icon;
        if (!renderer.isValid())
            return icon;
        for (int scale : { 1, 2 }) {
            const QPixmap pixmap = render(renderer, size, scale);
            icon.addPixmap(pixmap, QIcon::Normal);
            if (sameWhenDisabled) {
                icon.addPixmap(pixmap, QIcon::Disabled);
                icon.addPixmap(pixmap, QIcon::Active);
                icon.addPixmap(pixmap, QIcon::Selected);
            }
        }
        return icon;
    }

} // namespace

void registerShellResources() { registerShellIconResources(); }

QIcon familyIcon(FunctionFamily family)
{
    return svgIcon(kFamilyIconFiles[familyCode(family) - 1], kToolbarIconSize, false);
}

QIcon saveIcon() { return svgIcon(":/icons/save.svg", kToolbarIconSize, true); }

QIcon helpIcon() { return svgIcon(":/icons/help.svg", kToolbarIconSize, false); }

QIcon applicationIcon()
{
    registerShellResources();
    QSvgRenderer renderer(QStringLiteral(":/icons/plotvik.svg"));
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (int side : { 16, 24, 32, 48, 64, 128, 256 })
        icon.addPixmap(render(renderer, QSize(side, side), 1));
    return icon;
}

} // namespace plotvik
