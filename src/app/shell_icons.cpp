#include "app/shell_icons.h"

#include <QString>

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

    /// The SVG, drawn by Qt's SVG icon engine at the size, scale and state it is shown in, when it is first
    /// shown. With `sameWhenDisabled`, the disabled, active and selected states draw the picture unchanged
    /// instead of greyed.
    QIcon svgIcon(const char* file, bool sameWhenDisabled)
    {
        registerShellResources();
        const QString path = QString::fromLatin1(file);
        QIcon icon(path);
        if (sameWhenDisabled) {
            for (const QIcon::Mode mode : { QIcon::Disabled, QIcon::Active, QIcon::Selected })
                icon.addFile(path, QSize(), mode);
        }
        return icon;
    }

} // namespace

void registerShellResources() { registerShellIconResources(); }

QIcon familyIcon(FunctionFamily family) { return svgIcon(kFamilyIconFiles[familyCode(family) - 1], false); }

QIcon saveIcon() { return svgIcon(":/icons/save.svg", true); }

QIcon helpIcon() { return svgIcon(":/icons/help.svg", false); }

QIcon applicationIcon() { return svgIcon(":/icons/plotvik.svg", false); }

} // namespace plotvik
