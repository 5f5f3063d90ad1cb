#pragma once

#include "core/shell/ToolsCatalogue.h"

#include <QList>
#include <QObject>

class QAction;
class MessagePresenter;
class QMenu;

// The maker's other programs in the Tools menu (and on the matching buttons of the menu bar's
// program toolbar), each remembering its path.
class ToolsMenu : public QObject {
    Q_OBJECT
public:
    ToolsMenu(QMenu* toolsMenu, const QList<QAction*>& programButtons, MessagePresenter& messages,
              QObject* parent = nullptr);

    // Adds one item per program of the maker's settings file.
    void build(const QString& iniFile, const QString& selfPath);
    const QList<ToolProgram>& programs() const { return m_programs; }

    // Starts program k without arguments, or tells that it has gone.
    void launch(int k, const QString& name);

private:
    QMenu* m_menu;
    QList<QAction*> m_buttons;
    QList<ToolProgram> m_programs;
    MessagePresenter& m_messages;
};
