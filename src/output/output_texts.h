#pragma once

#include <QCoreApplication>
#include <QString>

// Every text of saving a picture and of the full-screen view, in one place, marked for translation in the
// context "Output".

namespace plotvik::output_texts {

/// The text as the user sees it (translated when a translation is installed).
inline QString outputText(const char* source) { return QCoreApplication::translate("Output", source); }

#define PLOTVIK_OUTPUT_TEXT(name, source) inline constexpr const char* name = QT_TRANSLATE_NOOP("Output", source)

// The save dialog: its title and its file types, in the dialog's order.
PLOTVIK_OUTPUT_TEXT(saveDialogTitle, "Uložit obrázek");
PLOTVIK_OUTPUT_TEXT(bitmapFilter, "Rastrový obrázek (*.bmp)");
PLOTVIK_OUTPUT_TEXT(gifFilter, "Formát GIF (*.gif)");
PLOTVIK_OUTPUT_TEXT(jpegFilter, "Formát JPEG (*.jpg *.jpeg)");
PLOTVIK_OUTPUT_TEXT(pngFilter, "Formát PNG (*.png)");
PLOTVIK_OUTPUT_TEXT(svgFilter, "Vektorový obrázek SVG (*.svg)");

// Saving that failed or would replace a file nobody confirmed; %1 is the file's name, %2 the reason.
PLOTVIK_OUTPUT_TEXT(saveFailed, "Obrázek se nepodařilo uložit do souboru\r\n%1\r\n\r\n%2");
PLOTVIK_OUTPUT_TEXT(replaceFile, "Soubor\r\n%1\r\njiž existuje. Chcete jej nahradit?");

// The full-screen view.
PLOTVIK_OUTPUT_TEXT(fullScreenCaption, "FullScreen");
PLOTVIK_OUTPUT_TEXT(legendFrame, "Legenda:");
PLOTVIK_OUTPUT_TEXT(propertiesFrame, "Vlastnosti:");
PLOTVIK_OUTPUT_TEXT(closeButton, "Zavřít");
PLOTVIK_OUTPUT_TEXT(nothingToShowTitle, "Zobrazit celou obrazovku");
PLOTVIK_OUTPUT_TEXT(nothingToShow, "Nejsou zadány žádné parametry.\r\nNení co zobrazit.");
PLOTVIK_OUTPUT_TEXT(domainTail, "    z: <%1 ; %2>");

#undef PLOTVIK_OUTPUT_TEXT

} // namespace plotvik::output_texts
