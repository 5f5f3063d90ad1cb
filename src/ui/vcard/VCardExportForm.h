#pragma once

#include <QDialog>

class QRadioButton;

// "Quorvin - Export to vCard": which contacts go into the vCard file.
class VCardExportForm final : public QDialog {
    Q_OBJECT
public:
    enum class Scope { SelectedContacts, FocusedFolder, WholeFile };

    // `hasSelection`: the contact list has selected contacts; without one that choice is off.
    VCardExportForm(bool hasSelection, const QString& folderName, QWidget* parent = nullptr);

    Scope scope() const;

private:
    QRadioButton* m_selected;
    QRadioButton* m_folder;
    QRadioButton* m_file;
};
