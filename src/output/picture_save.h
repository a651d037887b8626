#pragma once

#include "output/picture_writer.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class QWidget;

namespace plotvik {

class Canvas;
class MessageService;

/// The kinds of picture file the save dialog offers, in its order: Windows bitmap, GIF, JPEG, PNG, SVG.
inline constexpr std::array kPictureFileTypes { PictureFormat::Bmp, PictureFormat::Gif, PictureFormat::Jpeg,
    PictureFormat::Png, PictureFormat::Svg };

/// The dialog's filters, one per file type in `kPictureFileTypes`' order, e.g. "Formát GIF (*.gif)".
QStringList pictureFilters();

/// The format a file name's extension names (case does not matter), nullopt for any other extension.
std::optional<PictureFormat> pictureFormatOfName(const QString& path);

/// The name a picture is written under: `path` itself when its extension names a picture format, else
/// `path` with the extension of the file type the dialog had chosen (`type`, an index into
/// `kPictureFileTypes`), so the file always holds the format its name says.
QString completedPictureName(const QString& path, int type);

/// What the user chose in the save dialog.
struct PictureFileChoice {
    QString path;
    /// The file type chosen, an index into `kPictureFileTypes`.
    int type = 0;
};

/// The save dialog: the user's choice, nullopt when cancelled. Tests put a function of their own in its
/// place.
using PictureFileDialog = std::function<std::optional<PictureFileChoice>(QWidget* parent)>;

/// The platform's save-file dialog with the picture filters.
std::optional<PictureFileChoice> askPictureFile(QWidget* parent);

/// `SaveGraphPicture`: asks for a file, completes its name and writes the drawing in the format the name
/// says. Cancelling writes and shows nothing. A completed name that exists already is replaced only when
/// the user agrees (the dialog asked only about the name typed). A failure is shown in a message box that
/// names the file and the reason, and leaves nothing under the name. Returns the file written, or nullopt.
std::optional<QString> SaveGraphPicture(QWidget* parent, const PictureFileDialog& dialog, const PictureWriter& writer,
    const std::function<void(Canvas&)>& draw, MessageService& messages);

} // namespace plotvik
