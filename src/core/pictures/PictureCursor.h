#pragma once

#include <QString>

// The current picture of a contact's list and the rules of stepping through it, shared by the main
// window's image pane and the editor's image box.
class PictureCursor {
public:
    int count() const { return m_count; }
    int index() const { return m_index; }
    bool hasCurrent() const { return m_index >= 0 && m_index < m_count; }

    // A new list: the first picture is current.
    void reset(int count);
    // A picture was appended and becomes current.
    void appended();
    // The current picture was removed: the one before it becomes current.
    void removedCurrent();

    // Each answers whether the current picture changed.
    bool first();
    bool last();
    bool previous();
    bool next();

    bool mayGoBack() const { return m_count > 0 && m_index > 0; }
    bool mayGoOn() const { return m_count > 0 && m_index < m_count - 1; }
    bool mayRemoveOrShow() const { return m_count > 0 && hasCurrent(); }

    // The editor's count label: "[ 0 images ] ", "[ 1 image ] ", "[ n images ] ".
    static QString editorCountText(int count);

private:
    bool moveTo(int index);

    int m_count = 0;
    int m_index = 0;
};
