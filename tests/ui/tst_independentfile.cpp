#include "../core/FullContact.h"
#include "CardTestSupport.h"
#include "ScriptedMessages.h"

#include "core/editor/EditorSections.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/contacts/ContactEditCommands.h"
#include "ui/contacts/ContactListView.h"
#include "ui/editor/ItemForm.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/shell/MainActions.h"

#include <QAction>
#include <QProcess>
#include <QtTest>

#include <memory>

// A contact written by a writer of the file format that shares no code with the program goes through
// the editor, every section opened, and is saved without a change: it comes back as it was.
class IndependentFileTest : public QObject {
    Q_OBJECT
private slots:
    void everySectionGivesBackTheContactUnchanged();
};

void IndependentFileTest::everySectionGivesBackTheContactUnchanged() {
    CardTestHome home;
    home.addTheme(QStringLiteral("Default"));
    const QString path = home.path(QStringLiteral("independent.qrv"));
    const int written =
        QProcess::execute(QStringLiteral("python3"), {QStringLiteral(QUORVIN_TEST_SOURCES "/cli/independent_writer.py"),
                                                      path, home.path(QStringLiteral("expected.json"))});
    QCOMPARE(written, 0);
    AddressBookForm form(&g_messages);
    AttachedParts::contactsAndCard(form, *AttachedParts::navigator(form));
    form.startUp();
    QVERIFY(form.document().open(path, {}).ok());
    auto& list = *qobject_cast<ContactListView*>(form.panes().contactListView);
    list.focusRow(0);
    ContactRecord* ann = list.focusedContact();
    QVERIFY(ann && ann->text("Name").startsWith(QStringLiteral("Ann")));
    const ContactRecord before = *ann;

    list.findChild<ContactEditCommands*>()->setEditorRunner([](ItemForm& editor) {
        editor.show();
        for (int page = 0; page < EditorSections::kCount; ++page)
            editor.chooseSection(page);
        editor.save();
        return editor.result();
    });
    form.actions().editContact->trigger();

    QCOMPARE(list.focusedContact(), ann);
    // The picture's file is not there, so it is left out; saving always writes the edit date.
    // Saving always writes the edit date and counts what each list holds (this writer left most counts
    // at 0); the picture's file is not there, so it is left out.
    // It gains a UID too, which this writer did not give it.
    for (const QString& field : differingFields(*ann, before))
        QVERIFY2(field == QStringLiteral("DateModified") || field.startsWith(QStringLiteral("NumOf")) ||
                     field == QStringLiteral("Uid"),
                 qPrintable(field));
    QVERIFY(before.uid().isEmpty() && ann->uid().startsWith(QStringLiteral("urn:uuid:")));
    for (const ListSlotInfo& info : allListSlots())
        if (info.entryLayout && info.slot != ListSlot::Images)
            QCOMPARE(ann->integer(info.countField), static_cast<int>(ann->entries(info.slot).size()));
    for (const ListSlotInfo& info : allListSlots())
        if (info.slot != ListSlot::Images)
            QVERIFY2(ann->list(info.slot) == before.list(info.slot), std::string(info.name).c_str());
}

QTEST_MAIN(IndependentFileTest)
#include "tst_independentfile.moc"
