#pragma once

#include "core/pictures/PictureCursor.h"
#include "ui/pictures/PictureDialog.h"
#include "ui/pictures/ViewerSource.h"

#include <QObject>

#include <functional>

class MessagePresenter;
class PictureList;
class QLabel;

// The picture commands of a picture box, the same in the main window and in the editor: add,
// remove, step, and open the viewer, showing the current picture's thumbnail in the box's area.
class PictureCommands : public QObject {
    Q_OBJECT
public:
    using ViewerOpener = std::function<void(const ViewerSource& source)>;
    struct Seams {
        PictureDialog::Chooser choosePicture;
        ViewerOpener openViewer;
    };
    static Seams standardSeams(QWidget* window);

    PictureCommands(QLabel& area, MessagePresenter& messages, Seams seams, QObject* parent = nullptr);

    // Another contact (or none): the first picture becomes current.
    void setList(PictureList* list);
    void setWarnIfDeleting(bool warn) { m_warnIfDeleting = warn; }
    void setSeams(Seams seams) { m_seams = std::move(seams); }
    const PictureCursor& cursor() const { return m_cursor; }
    QString currentName() const;

    void add();
    void remove();
    void first();
    void last();
    void previous();
    void next();
    void showInViewer();
    void showCurrent();

signals:
    void changed();    // the list or the current picture changed: labels and command states
    void listStored(); // a picture was added or removed

private:
    void stepped(bool moved);

    QLabel& m_area;
    MessagePresenter& m_messages;
    Seams m_seams;
    PictureList* m_list = nullptr;
    PictureCursor m_cursor;
    bool m_warnIfDeleting = true;
};
