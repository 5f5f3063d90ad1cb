#pragma once

#include <QObject>

#include <functional>
#include <memory>

class CommandHost;
struct ContactActions;
class ContactListView;
class ContactRecord;
class FolderFocusController;
class ItemForm;
class PictureHold;
class RecordCardController;
struct StagingOutcome;

// "Add a new contact" and "Edit contact": runs the contact editor over a working copy of the contact
// and, on Save, writes it into the list of the focused folder, keeping the card, the folder's count and
// the file's modified mark in step. The pictures are staged for the time of the edit.
class ContactEditCommands : public QObject {
    Q_OBJECT
public:
    ContactEditCommands(CommandHost& host, const ContactActions& actions, ContactListView& list,
                        FolderFocusController& focus, RecordCardController& card, QObject* parent = nullptr);

    // How the editor window is run; the modal dialog until set (tests drive it directly).
    using EditorRunner = std::function<int(ItemForm&)>;
    void setEditorRunner(EditorRunner runner) { m_run = std::move(runner); }

public slots:
    void addContact();
    void editContact();

private:
    void showStoredContact(ContactRecord* record, const QString& what, std::shared_ptr<PictureHold> pictures = {});
    void reportStaging(const StagingOutcome& outcome);

    CommandHost& m_host;
    ContactListView& m_list;
    FolderFocusController& m_focus;
    RecordCardController& m_card;
    EditorRunner m_run;
};
