#pragma once

#include "model/family.h"

#include <QString>
#include <QWidget>

namespace plotvik {

struct AppState;
class MessageService;
class Shell;

/// The document window of one family: parameters, graph, properties. One class serves all seven
/// families; what differs is data of the family's traits.
class FunctionWindow : public QWidget {
    Q_OBJECT

public:
    FunctionWindow(FunctionFamily family, AppState& state, Shell& shell, MessageService& messages,
        QWidget* parent = nullptr);

    FunctionFamily family() const { return m_family; }

    /// The caption of the parameters frame, e.g. "Kvadratická funkce : 1"; the window title is built from it.
    QString frameCaption() const { return m_frameCaption; }
    void setFrameCaption(const QString& caption);

    /// Writes the window's graph to a picture file the user chooses; nothing happens without a graph.
    void saveGraphPicture();

private:
    FunctionFamily m_family;
    AppState& m_state;
    Shell& m_shell;
    MessageService& m_messages;
    QString m_frameCaption;
};

} // namespace plotvik
