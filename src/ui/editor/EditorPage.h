#pragma once

#include <QWidget>

class ContactWorkCopy;
class MessagePresenter;
class QImage;
class SettingsStore;

// What every page of the contact editor is given: the contact it edits, where its questions go, the
// settings it reads, and the editor's company logo picture (empty when the contact has none).
struct EditorPageContext {
    ContactWorkCopy& copy;
    MessagePresenter& messages;
    const SettingsStore& settings;
    QImage& companyLogo;
};

// One section of the contact editor. A page loads its controls from the working copy when it is
// made and writes them back in store(), which the editor calls just before it frees the page; the
// working copy is complete whenever no page is open.
class EditorPage : public QWidget {
    Q_OBJECT
public:
    EditorPage(EditorPageContext& context, QWidget* parent) : QWidget(parent), m_context(context) {}

    virtual void store() = 0;
    // The control that takes the keyboard focus when the page is shown; nullptr for none.
    virtual QWidget* firstField() { return nullptr; }
    // The address pages keep their own size; the other pages fill the page area.
    virtual bool keepsOwnSize() const { return false; }

protected:
    EditorPageContext& context() const { return m_context; }

private:
    EditorPageContext& m_context;
};
