#pragma once

#include <QObject>

class CardPageList;
class QAction;
class QMenu;
class QPoint;
class QTextEdit;
class RecordCardPane;
class ThemeMenuBuilder;

// The pop-up menu of the card and notes views: "&Copy" (the main window's Copy command), "Se&lect all
// text", "&Print this page", "Print &all pages of the card", "&Go to Contact Page...", "Change &Theme
// to...", "Help" and "Cancel".
class CardPopupMenu : public QObject {
    Q_OBJECT
public:
    // The main window's commands the menu offers.
    struct Commands {
        QAction* copy = nullptr;
        QAction* printPage = nullptr;
        QAction* printAllPages = nullptr;
    };
    // The menu opens on a right click in either view.
    CardPopupMenu(RecordCardPane& pane, CardPageList& pages, ThemeMenuBuilder& themes, const Commands& commands,
                  QObject* parent = nullptr);

    QMenu* menu() const { return m_menu; }

    // Selects the whole text of the card view if it has the keyboard focus, else of the notes view if
    // that has it.
    void selectAllText();

private:
    void popUp(QTextEdit& view, const QPoint& position);

    RecordCardPane& m_pane;
    QMenu* m_menu = nullptr;
};
