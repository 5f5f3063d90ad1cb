#pragma once

#include <QColor>
#include <QObject>

#include <functional>
#include <optional>

class CommandHost;
struct FolderActions;
class FolderTreeModel;

// How the focused folder looks: its icon (not for home folders), its flag marker and its caption
// colour.
class FolderLookCommands : public QObject {
    Q_OBJECT
public:
    // Asks for a colour starting from `current`; nothing when the user cancels. Tests replace the
    // system colour dialog with their own answer.
    using ColourChooser = std::function<std::optional<QColor>(const QColor& current, QWidget* parent)>;

    FolderLookCommands(CommandHost& host, const FolderActions& actions);

    void setColourChooser(ColourChooser chooser) { m_chooseColour = std::move(chooser); }
    // Checks the focused folder's icon and flag in the two menus, which call it as they open.
    void markCurrentLook();

public slots:
    void setIcon(int number); // 1..79
    void setFlag(int number); // 0 for "Not marked", 1..40
    void chooseCaptionColour();

private:
    CommandHost& m_host;
    const FolderActions& m_actions;
    ColourChooser m_chooseColour;
};
