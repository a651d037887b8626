#pragma once

#include "model/rich_text.h"

#include <QString>
#include <QTextEdit>

#include <optional>

namespace plotvik {

/// The equation box `rov`: one line of rich text. The plot writes the plain equation; the window's
/// formatting then shows it as runs with a raised exponent or a lowered logarithm base.
///
/// A run's offset in twips becomes a baseline offset in percent of its font's height (1 pt = 20 twips),
/// so an 8-point exponent raised by 50 twips sits 2.5 points above the line, as designed.
class EquationBox : public QTextEdit {
    Q_OBJECT

public:
    explicit EquationBox(QWidget* parent = nullptr);

    /// The text the box holds, without formatting.
    QString text() const { return toPlainText(); }
    /// Replaces the contents by plain text in the box's own font.
    void setEquationText(const QString& text);
    /// Replaces the contents by the runs: each in its point size (the box's own without one) at its offset.
    /// False when the box already showed them and was left alone.
    bool setRuns(const RichText& runs);
    /// The runs as shown: text, point size when it differs from the box's own, offset in twips.
    RichText runs() const;

    /// Centres the line (`CenterEquationLine`).
    void centreLine();
    bool lineCentred() const;

    QSize sizeHint() const override;

private:
    /// The runs `setRuns` put in last and the document's revision right after; another change of the
    /// document makes the revision differ.
    RichText m_setRuns;
    std::optional<int> m_setRevision;
};

} // namespace plotvik
