#pragma once

#include <QString>
#include <QUrl>

namespace plotvik {

/// The address of the update information file: `stored` (the "UpdateUrl" setting, for a school's own
/// mirror) when it is not blank, else the address built into the program, which may be empty. An
/// address that is not an http or https one is returned as it is; `isWebAddress` tells.
QUrl updateAddress(const QString& stored);

/// True for a valid http or https address with a host: the only addresses the update check fetches
/// or hands to the browser. Anything else (file:, javascript:, a program's path) could run or read
/// what the user never asked for.
bool isWebAddress(const QUrl& address);

} // namespace plotvik
