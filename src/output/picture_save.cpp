/*
 * Offers the save dialog for graph pictures and writes the chosen file. kTypeNames ties each
 * dialog filter to its format and extensions in kPictureFileTypes' order, checked at compile time.
 * pictureFormatOfName and completedPictureName turn the chosen name into one whose extension names
 * its format. SaveGraphPicture then runs the dialog, the replace question, the PictureWriter and
 * the failure message, in that order.
 */
#include "output/picture_save.h"

#include "model/message.h"
#include "output/output_texts.h"
#include "ui/message_service.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cstddef>

namespace plotvik {

using output_texts::outputText;

namespace {

    /// The extensions of each file type, the one appended to a name without its own first.
    struct FileTypeNames {
        PictureFormat format;
        const char* filter;
        // The second slot is nullptr for types with one extension; lookups skip it.
        std::array<const char*, 2> suffixes;
    };

    constexpr std::array<FileTypeNames, kPictureFileTypes.size()> kTypeNames { {
        { PictureFormat::Bmp, output_texts::bitmapFilter, { "bmp", nullptr } },
        { PictureFormat::Gif, output_texts::gifFilter, { "gif", nullptr } },
        { PictureFormat::Jpeg, output_texts::jpegFilter, { "jpg", "jpeg" } },
        { PictureFormat::Png, output_texts::pngFilter, { "png", nullptr } },
        { PictureFormat::Svg, output_texts::svgFilter, { "svg", nullptr } },
    } };

    // The dialog reports the chosen type as an index into kPictureFileTypes, and that index is
    // used directly into kTypeNames, so the two arrays must agree entry by entry.
    constexpr bool inDialogOrder()
    {
        for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
            if (kTypeNames[i].format != kPictureFileTypes[i])
                return false;
        }
        return true;
    }
    static_assert(inDialogOrder());

    QString shownName(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace

QStringList pictureFilters()
{
    QStringList filters;
    for (const FileTypeNames& type : kTypeNames)
        filters.append(outputText(type.filter));
    return filters;
}

std::optional<PictureFormat> pictureFormatOfName(const QString& path)
{
    // QFileInfo::suffix is the text after the last dot, so "plot.tar.PNG" gives "png" and "plot"
    // gives an empty suffix, which matches nothing.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const FileTypeNames& type : kTypeNames) {
        for (const char* known : type.suffixes) {
            if (known && suffix == QLatin1String(known))
                return type.format;
        }
    }
    return std::nullopt;
}

QString completedPictureName(const QString& path, int type)
{
    // An extension the name already has wins over the dialog's type: "a.png" saved with GIF chosen
    // stays "a.png" and is written as PNG.
    if (pictureFormatOfName(path))
        return path;
    // A type outside the list falls back to index 0, the bitmap.
    const std::size_t index
        = type >= 0 && type < static_cast<int>(kTypeNames.size()) ? static_cast<std::size_t>(type) : 0;
    // A name ending in a dot already has the dot the extension needs.
    const QString dot = path.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".");
    // For example, "graph" with type 2 gives "graph.jpg", and so does "graph.".
    return path + dot + QLatin1String(kTypeNames[index].suffixes[0]);
}

std::optional<PictureFileChoice> askPictureFile(QWidget* parent)
{
    const QStringList filters = pictureFilters();
    QString selected = filters.front();
    // A folder that does not exist would be taken for the file's name.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    const QString path = QFileDialog::getSaveFileName(
        parent, outputText(output_texts::saveDialogTitle), folder, filters.join(QStringLiteral(";;")), &selected);
    if (path.isEmpty())
        return std::nullopt;
    // indexOf gives -1 when the selected text matches no filter; that is taken as the first type.
    return PictureFileChoice { path, static_cast<int>(std::max<qsizetype>(0, filters.indexOf(selected))) };
}

std::optional<QString> SaveGraphPicture(QWidget* parent, const PictureFileDialog& dialog, const PictureWriter& writer,
    const std::function<void(Canvas&)>& draw, MessageService& messages)
{
    const std::optional<PictureFileChoice> choice = dialog(parent);
    // A dialog that returns an empty path counts as cancelled.
    if (!choice || choice->path.isEmpty())
        return std::nullopt;
    const QString path = completedPictureName(choice->path, choice->type);
    // Asks only when the name was completed, since the platform dialog confirmed replacing only
    // the name as typed.
    if (path != choice->path && QFileInfo::exists(path)) {
        Message question;
        question.text = outputText(output_texts::replaceFile).arg(shownName(path)).toStdString();
        question.icon = MessageIcon::Question;
        question.buttons = MessageButtons::YesNo;
        // Any answer but Yes, including closing the box, cancels without writing.
        if (messages.show(question, parent) != MessageService::Answer::Yes)
            return std::nullopt;
    }
    // The format is always present here: the name either had a known extension or was given one
    // from kTypeNames.
    const PictureWriteResult result = writer.write(path, *pictureFormatOfName(path), draw);
    if (!result.written()) {
        Message failure;
        failure.text = outputText(output_texts::saveFailed).arg(shownName(path), result.failure).toStdString();
        failure.icon = MessageIcon::Exclamation;
        messages.show(failure, parent);
        return std::nullopt;
    }
    return path;
}

} // namespace plotvik
