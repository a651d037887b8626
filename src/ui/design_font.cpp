#include "ui/design_font.h"

#include <QFile>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace plotvik {

namespace {

    const QString kDesignFamily = QStringLiteral("Tahoma");
    /// Where Debian's fonts-wine puts Wine's Tahoma.
    const QString kWineTahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    /// Installed families that come closest to Tahoma's widths, the nearest first.
    const QStringList kStandIns { QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans") };

    QString resolveDesignFamily()
    {
        // The list of installed families, not hasFamily(): that would take an alias the font configuration
        // maps Tahoma to for Tahoma itself.
        const QStringList installed = QFontDatabase::families();
        if (installed.contains(kDesignFamily, Qt::CaseInsensitive))
            return kDesignFamily;
        if (QFile::exists(kWineTahoma) && QFontDatabase::addApplicationFont(kWineTahoma) >= 0)
            return kDesignFamily;
        for (const QString& standIn : kStandIns) {
            if (installed.contains(standIn, Qt::CaseInsensitive))
                return standIn;
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }

} // namespace

QFont designFont()
{
    static const QString family = resolveDesignFamily();
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

} // namespace plotvik
