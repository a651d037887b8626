#pragma once

#include <QCoreApplication>
#include <QString>

// Every text of the update check, in one place, marked for translation in the context "UpdateCheck".

namespace plotvik::update_texts {

/// The text as the user sees it (translated when a translation is installed).
inline QString text(const char* source) { return QCoreApplication::translate("UpdateCheck", source); }

inline constexpr const char* kDialogTitle = QT_TRANSLATE_NOOP("UpdateCheck", "Kontrola nové verze");
inline constexpr const char* kLatestLabel = QT_TRANSLATE_NOOP("UpdateCheck", "Poslední verze:");
inline constexpr const char* kActualLabel = QT_TRANSLATE_NOOP("UpdateCheck", "Aktuální verze:");
inline constexpr const char* kBackButton = QT_TRANSLATE_NOOP("UpdateCheck", "&Zpět");
/// The newest version until the information file named one.
inline constexpr const char* kUnknownVersion = QT_TRANSLATE_NOOP("UpdateCheck", "neznámá");

// The log lines; each follows the time "hh:mm:ss".
inline constexpr const char* kLogConnecting = QT_TRANSLATE_NOOP("UpdateCheck", " - spojuji se se serverem");
inline constexpr const char* kLogConnected = QT_TRANSLATE_NOOP("UpdateCheck", " - spojujení navázáno");
inline constexpr const char* kLogFinished = QT_TRANSLATE_NOOP("UpdateCheck", " - zjišťování informací dokončeno");
inline constexpr const char* kLogUpToDate = QT_TRANSLATE_NOOP("UpdateCheck", " - Vaše verze je aktualizovaná");
inline constexpr const char* kLogFailed = QT_TRANSLATE_NOOP("UpdateCheck", " - Nepodařilo se navázat spojení");
inline constexpr const char* kLogUpdateNeeded = QT_TRANSLATE_NOOP("UpdateCheck", " - !! je potřeba aktualizace");
/// Followed by the address the file named, which is neither http nor https.
inline constexpr const char* kLogAddressIgnored
    = QT_TRANSLATE_NOOP("UpdateCheck", " - adresa nebyla otevřena, není http ani https: ");

/// The offer's two lines, joined with CR LF.
inline constexpr const char* kOfferOutdated
    = QT_TRANSLATE_NOOP("UpdateCheck", "Vaše verze je zastaralá a potřebuje aktualizovat.");
inline constexpr const char* kOfferQuestion = QT_TRANSLATE_NOOP("UpdateCheck", "Chcete stáhnout novou verzi ?");

} // namespace plotvik::update_texts
