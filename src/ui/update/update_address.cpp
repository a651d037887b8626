#include "ui/update/update_address.h"

// The build may name the information file's address (the CMake cache variable PLOTVIK_UPDATE_URL); the
// program has no site of its own, so by default it names none and the check stays idle.
#ifndef PLOTVIK_UPDATE_URL
#define PLOTVIK_UPDATE_URL ""
#endif

namespace plotvik {

QUrl updateAddress(const QString& stored)
{
    const QString chosen = stored.trimmed();
    return QUrl(chosen.isEmpty() ? QStringLiteral(PLOTVIK_UPDATE_URL) : chosen, QUrl::StrictMode);
}

bool isWebAddress(const QUrl& address)
{
    const QString scheme = address.scheme();
    return address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !address.host().isEmpty();
}

} // namespace plotvik
