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
// text", "&Go to Contact Page...", "Change &Theme to...", "Help" and "Cancel".
class CardPopupMenu : public QObject {
    Q_OBJECT
public:
    // `copy` is the main window's Copy action; the menu opens on a right click in either view.
    CardPopupMenu(RecordCardPane& pane, CardPageList& pages, ThemeMenuBuilder& themes, QAction* copy,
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
