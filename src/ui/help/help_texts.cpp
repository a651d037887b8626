/*
 * Builds the version line from a fixed English prefix and the build's version text, read as UTF-8.
 */
#include "ui/help/help_texts.h"

#include "model/version.h"

namespace plotvik {

QString HelpTexts::versionLabel()
{
    return QStringLiteral("Version ") + QString::fromUtf8(kVersionText.data(), qsizetype(kVersionText.size()));
}

} // namespace plotvik
