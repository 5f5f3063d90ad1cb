#pragma once

#include "core/model/ContactRecord.h"
#include "ui/editor/EditorPage.h"

#include <QDialog>
#include <QImage>

#include <array>

class ContactWorkCopy;
class EditorImageBox;
class MessagePresenter;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class SettingsStore;

// The contact editor: one contact's header fields, its twelve sections and its pictures, over a
// working copy that the caller loads before and stores after. Only one section page exists at a time;
// a page writes itself back into the working copy before another opens and when the window closes.
class ItemForm : public QDialog {
    Q_OBJECT
public:
    ItemForm(ContactWorkCopy& copy, MessagePresenter& messages, const SettingsStore& settings,
             const QString& stagingFolder, QWidget* parent = nullptr);
    ~ItemForm() override;

    static QString windowTitleText() { return QStringLiteral("Quorvin - Add / Edit Contact"); }
    static QString missingNameText() {
        return QStringLiteral("You must enter a Full Name for this contact in the Contact Details Headers \"Home\" "
                              "section in order to save.");
    }

    // Opens a section: the open page is stored and freed, the chosen one made and loaded.
    void chooseSection(int page);
    int currentSection() const;
    EditorPage* openPage() const { return m_page; }
    QAbstractButton* sectionButton(int page) const;
    QLineEdit* fullNameEdit() const { return m_fullName; }
    QLineEdit* nicknameEdit() const { return m_nickname; }
    QComboBox* descriptionBox() const { return m_description; }
    QComboBox* currencyBox() const { return m_currency; }
    QString sectionTitle() const;

    // "&Save": refused with a message while the full name is empty.
    void save();
    bool mayShortenOverlongTexts();
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildSections();
    QWidget* buildStatusBar();
    ContactRecord snapshot();
    bool mayDiscard();
    void loadHeader();
    void storeHeader();
    void closePage();
    void followSection(int page);

    ContactWorkCopy& m_copy;
    MessagePresenter& m_messages;
    const SettingsStore& m_settings;
    QImage m_companyLogo;
    EditorPageContext m_context;
    EditorPage* m_page = nullptr;
    QString m_stagingFolder;

    QLineEdit* m_fullName = nullptr;
    QLineEdit* m_nickname = nullptr;
    QComboBox* m_description = nullptr;
    QComboBox* m_currency = nullptr;
    QLabel* m_dateAdded = nullptr;
    QLabel* m_dateEdited = nullptr;
    QLabel* m_title = nullptr;
    QButtonGroup* m_sections = nullptr;
    QWidget* m_pageArea = nullptr;
    QVBoxLayout* m_pageLayout = nullptr;
    EditorImageBox* m_images = nullptr;
    bool m_shownOnce = false;
    ContactRecord m_asOpened;
};
