#pragma once

#include "model/update_info.h"
#include "ui/update/update_fetcher.h"
#include "ui/update/update_offer.h"

#include <QUrl>

#include <chrono>
#include <functional>

namespace plotvik {

/// What an update check needs from outside. The address is asked afresh for every check, so a changed
/// "UpdateUrl" setting counts from the next one.
struct UpdateCheckSetup {
    /// The information file's address; a check without an http or https address fails at once.
    std::function<QUrl()> address;
    BrowserOpener openBrowser = openInSystemBrowser;
    ProgramVersion running = kProgramVersion;
    std::chrono::milliseconds timeout = kUpdateFetchTimeout;
};

} // namespace plotvik
