/*
 * Tests the vCard export and import dialogs on their own, without reading or writing a vCard. The
 * export dialog is given whether contacts are selected and the folder's name; the import dialog is
 * given a file name and a ready-made preview. The tests find the widgets by object name or
 * caption, send keys where the keyboard matters, and then read the chosen scope, the texts or the
 * dialog's result.
 */
#include "AltLetters.h"
#include "ui/vcard/VCardExportForm.h"
#include "ui/vcard/VCardImportForm.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

class VCardFormsTest : public QObject {
    Q_OBJECT
private slots:
    void exportOffersTheSelectionOnlyWhenThereIsOne();
    void exportChoiceIsMadeWithAltLettersAndEnter();
    void importShowsTheCountAndTheFirstNames();
    void importWithoutCardsCannotBeAccepted();
    void escapeCancelsTheImport();
};

namespace {
// Null if the form has no such button. The callers use the result at once, so the object names
// here must match those in the form.
QRadioButton* radio(QWidget& form, const char* name) {
    return form.findChild<QRadioButton*>(QLatin1String(name));
}
} // namespace

// The starting choice depends on the selection: with one, the selected contacts; without, the
// focused folder, and the other choice is disabled.
void VCardFormsTest::exportOffersTheSelectionOnlyWhenThereIsOne() {
    VCardExportForm without(false, QStringLiteral("Friends"));
    QVERIFY(!radio(without, "selectedContacts")->isEnabled());
    QCOMPARE(without.scope(), VCardExportForm::Scope::FocusedFolder);
    QVERIFY(radio(without, "focusedFolder")->text().contains(QStringLiteral("\"Friends\"")));
    VCardExportForm with(true, QStringLiteral("Friends"));
    QCOMPARE(with.scope(), VCardExportForm::Scope::SelectedContacts);
}

void VCardFormsTest::exportChoiceIsMadeWithAltLettersAndEnter() {
    VCardExportForm form(true, QStringLiteral("Friends"));
    QStringList captions;
    // Takes the captions of the radio buttons and the push buttons together, because an Alt letter
    // has to be unique across the whole dialog.
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
        captions << button->text();
    QCOMPARE(sharedAltLetter(captions), QString());
    QVERIFY(!altLetter(radio(form, "wholeFile")->text()).isNull());
    form.show();
    // The window has to be active for setFocus() to take effect and for focusWidget() below to
    // return a widget.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    radio(form, "wholeFile")->setFocus();
    QTest::keyClick(radio(form, "wholeFile"), Qt::Key_Space);
    QCOMPARE(form.scope(), VCardExportForm::Scope::WholeFile);
    // Return goes to whichever widget has the focus, here the radio button, and still has to
    // accept the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

void VCardFormsTest::importShowsTheCountAndTheFirstNames() {
    VCardImport::Preview preview;
    preview.count = 250;
    // The preview holds only the first names, so three rows go with a count of 250. The empty
    // second name must still get a row, shown as "(no name)".
    preview.firstNames = {QStringLiteral("Ann"), QString(), QStringLiteral("Zoë")};
    VCardImportForm form(QStringLiteral("/tmp/people.vcf"), preview, QStringLiteral("Friends"));
    const QString summary = form.findChild<QLabel*>(QStringLiteral("summary"))->text();
    // Only the file's own name is shown, without the /tmp folder.
    QCOMPARE(summary, QStringLiteral("people.vcf holds 250 contacts. They will be added to the folder \"Friends\"."));
    auto* names = form.findChild<QListWidget*>(QStringLiteral("names"));
    QCOMPARE(names->count(), 3);
    QCOMPARE(names->item(1)->text(), QStringLiteral("(no name)"));
    QCOMPARE(names->item(2)->text(), QStringLiteral("Zoë"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(&form, Qt::Key_Return);
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

void VCardFormsTest::importWithoutCardsCannotBeAccepted() {
    // An empty preview has a count of 0, which has to disable the import button.
    VCardImportForm form(QStringLiteral("empty.vcf"), {}, QStringLiteral("Friends"));
    const auto buttons = form.findChildren<QPushButton*>();
    const auto ok =
        std::find_if(buttons.begin(), buttons.end(), [](QPushButton* b) { return b->text() == u"&Import"; });
    // Checked before the iterator is used; a changed caption would otherwise lead to reading past
    // the end.
    QVERIFY(ok != buttons.end());
    QVERIFY(!(*ok)->isEnabled());
}

void VCardFormsTest::escapeCancelsTheImport() {
    VCardImport::Preview preview;
    // One contact makes the import possible, so Escape here turns down an offer that could have
    // been accepted.
    preview.count = 1;
    preview.firstNames = {QStringLiteral("Ann")};
    VCardImportForm form(QStringLiteral("one.vcf"), preview, QStringLiteral("Friends"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(&form, Qt::Key_Escape);
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

QTEST_MAIN(VCardFormsTest)
#include "tst_vcardforms.moc"
