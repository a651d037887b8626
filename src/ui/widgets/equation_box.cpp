#include "ui/widgets/equation_box.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>

namespace plotvik {

namespace {

    constexpr double kTwipsPerPoint = 20;

    double percentOfHeight(int offsetTwips, double pointSize)
    {
        if (pointSize <= 0)
            return 0;
        return offsetTwips / kTwipsPerPoint / pointSize * 100;
    }

    int twipsOfPercent(double percent, double pointSize)
    {
        return static_cast<int>(std::lround(percent * pointSize / 100 * kTwipsPerPoint));
    }

} // namespace

EquationBox::EquationBox(QWidget* parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    // The line is as wide as the box, so it can be centred in it, and it never breaks.
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    document()->setDocumentMargin(2);
    // Nobody types here: an undo history would only grow with every line shown.
    document()->setUndoRedoEnabled(false);
}

QSize EquationBox::sizeHint() const { return { 161, 25 }; }

void EquationBox::setEquationText(const QString& text)
{
    setRuns(RichText { RichRun { text.toStdString(), std::nullopt, 0 } });
}

bool EquationBox::setRuns(const RichText& runs)
{
    // Rebuilding the document lays it out again and tells every listener; a slider drag mostly repeats the
    // line on show. While nobody else has touched the document, the runs set last are what it shows, so
    // they are compared without reading the document back.
    const bool untouched = m_setRevision && *m_setRevision == document()->revision();
    if (untouched ? runs == m_setRuns : runs == this->runs())
        return false;
    const bool centred = lineCentred();
    const double ownSize = font().pointSizeF();
    // One edit: the document is laid out and announced once, not once per run and once for emptying it.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    for (const RichRun& run : runs) {
        QTextCharFormat format;
        const double size = run.pointSize.value_or(ownSize);
        format.setFontPointSize(size);
        format.setBaselineOffset(percentOfHeight(run.offsetTwips, size));
        cursor.insertText(QString::fromStdString(run.text), format);
    }
    cursor.endEditBlock();
    if (centred)
        centreLine();
    m_setRuns = runs;
    m_setRevision = document()->revision();
    return true;
}

RichText EquationBox::runs() const
{
    RichText result;
    const double ownSize = font().pointSizeF();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.text().isEmpty())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const double size = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : ownSize;
            RichRun run { fragment.text().toStdString(), std::nullopt, twipsOfPercent(format.baselineOffset(), size) };
            if (std::abs(size - ownSize) > 0.01)
                run.pointSize = size;
            result.push_back(std::move(run));
        }
    }
    return result;
}

void EquationBox::centreLine()
{
    if (lineCentred())
        return;
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format = cursor.blockFormat();
    format.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(format);
}

bool EquationBox::lineCentred() const
{
    return document()->begin().isValid() && (document()->begin().blockFormat().alignment() & Qt::AlignHCenter);
}

} // namespace plotvik
