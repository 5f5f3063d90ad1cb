#pragma once

#include "core/navigator/FolderMoves.h"

#include <QObject>
#include <QPointer>

#include <functional>

class CommandHost;
class Folder;
class FolderTreeModel;
class QDropEvent;
class QMimeData;
class QTreeView;

// Drags that end on the navigator: the focused folder dragged before, onto or after another folder,
// and contacts dragged from the contact list onto a folder. The place under the pointer is marked
// while dragging; the rules are FolderMoves'.
class NavigatorDragDrop : public QObject {
    Q_OBJECT
public:
    NavigatorDragDrop(CommandHost& host, FolderTreeModel& model);

    // Contacts dragged from `source` and dropped on a folder go to `drop`.
    using ContactDrop = std::function<void(Folder* target)>;
    void setContactDrop(QObject* source, ContactDrop drop);

    struct Place {
        Folder* target = nullptr;
        FolderMoves::DropPlace place = FolderMoves::DropPlace::On;
    };
    // The folder under a viewport point and whether the drop lands above, on or below it.
    Place placeAt(const QPoint& point) const;

    // What a drag from `source` carrying `mime` would do at a viewport point: marked and true when
    // accepted. drop() carries it out.
    bool dragOver(const QObject* source, const QMimeData* mime, const QPoint& point);
    bool drop(const QObject* source, const QMimeData* mime, const QPoint& point);
    void dragLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Kind { None, Folder, Contacts };
    Kind kindOf(const QObject* source, const QMimeData* mime) const;
    bool accepts(Kind kind, const Place& at) const;
    void dragMoved(QDropEvent* event);
    void dropped(QDropEvent* event);
    void dropFolder(const Place& at);
    void scrollNearEdge(const QPoint& point);

    CommandHost& m_host;
    FolderTreeModel& m_model;
    QTreeView* m_view;
    QPointer<QObject> m_contactSource;
    ContactDrop m_contactDrop;
};
