/*
 * Drives the contact editor's telephone/ICQ page and its e-mail/URL page through key presses and
 * actions, then reads both the grid rows and the ContactWorkCopy behind them. The dialing codes
 * file is written once into a temporary home; before each test the scripted messages are emptied
 * and the work copy replaced by a new one. Tests that need entries or defaults put them into the
 * copy first and open the page over it afterwards. Helpers in the unnamed namespace reach the cell
 * editor inside a grid, so a test can type as a user would.
 */
#include "ScriptedMessages.h"
#include "UiTestHome.h"

#include "core/contacts/ContactWorkCopy.h"
#include "core/settings/AppPaths.h"
#include "core/settings/SettingsStore.h"
#include "ui/editor/CellEditorDelegate.h"
#include "ui/editor/ContactEMailForm.h"
#include "ui/editor/ContactTelForm.h"
#include "ui/editor/ListGrid.h"
#include "ui/editor/ListGridModel.h"
#include "ui/editor/LookupCCForm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <memory>

namespace {

// An entry with bytes after its texts, as older files hold them.
ListEntry worn(const RecordLayout& layout, std::string_view field, const char* value) {
    // The whole record starts as 0x5a bytes, so whatever lies outside the one text written below
    // is recognisable filler and not zeros. A page that rebuilt its entries from their texts alone
    // would lose it.
    QByteArray bytes(layout.size, '\x5a');
    ListEntry entry(layout, bytes.constData(), bytes.size());
    QByteArray image = entry.bytes();
    const FieldDef& def = layout.field(field);
    // The text is stored as a length byte followed by its characters: "555" puts 3 at def.offset
    // and the three digits in the bytes after it, and the filler beyond them stays.
    image[def.offset] = char(qstrlen(value));
    std::memcpy(image.data() + def.offset + 1, value, qstrlen(value));
    return ListEntry(layout, image.constData(), image.size());
}

// Gives null if the view has some other delegate. The callers use the result directly, so the grid
// passed in must edit its cells through a CellEditorDelegate.
CellEditorDelegate* delegateOf(ListGrid* grid) {
    return qobject_cast<CellEditorDelegate*>(grid->view()->itemDelegate());
}

// Replaces the text of the open editor and presses Enter.
void typeIntoEditor(ListGrid* grid, const QString& text) {
    // An editor must already be open, through add() or edit(). The check fails the test and leaves
    // this helper when there is none.
    auto* editor = qobject_cast<QLineEdit*>(delegateOf(grid)->activeEditor());
    QVERIFY(editor);
    editor->selectAll();
    // Typing an empty string sends no key at all and would leave the old text standing, so the
    // selection is deleted instead.
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    else
        QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

// Makes the cell current and selects its whole row, dropping any earlier selection. Row and column
// count from 0, as in the model.
void focusCell(ListGrid* grid, int row, int column) {
    grid->view()->setFocus();
    grid->view()->selectionModel()->setCurrentIndex(grid->view()->model()->index(row, column),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace

class TestContactPages : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The open page works on this very object through the context, so the tests can read an edit
    // here while the page is still open.
    ContactWorkCopy m_copy;
    SettingsStore m_settings;
    QImage m_logo;
    // Kept in the fixture and not in open(), because the page is built on it and goes on being
    // used after open() has returned.
    std::unique_ptr<EditorPageContext> m_context;

    // Builds a page over the shared work copy and returns it shown. The context is replaced on
    // each call, so a page from an earlier call must be gone before the next one is opened.
    template <typename Page> std::unique_ptr<Page> open() {
        m_context = std::make_unique<EditorPageContext>(EditorPageContext{m_copy, g_messages, m_settings, m_logo});
        auto page = std::make_unique<Page>(*m_context, nullptr);
        page->resize(440, 330);
        page->show();
        page->activateWindow();
        // A window that does not become active gives a warning and no failure, so the test still
        // runs on; checks that depend on keyboard focus may then fail later.
        if (!QTest::qWaitForWindowActive(page.get()))
            qWarning("page not active");
        return page;
    }

private slots:
    void initTestCase() {
        // Comes before the paths below are asked for, so that the codes file goes into the
        // temporary home.
        useAsHome(m_dir);
        QDir().mkpath(AppPaths::dataRoot());
        QFile codes(AppPaths::dialingCodesFile());
        QVERIFY(codes.open(QIODevice::WriteOnly));
        // A heading line and two countries, the second with spaces inside its brackets. The lookup
        // test relies on this: it expects three rows in the dialog and takes "1-268", without the
        // spaces, from the last.
        codes.write("Codes\r\nIreland [353]\r\nAntigua [ 1-268 ]\r\n");
    }
    void init() {
        // The messages object is shared between tests; left uncleared, questions from one test
        // would count in the asked() of the next.
        g_messages.clear();
        m_copy = ContactWorkCopy();
    }

    void firstPhoneIsNumberedOneAndEditsTheCountryCode() {
        auto page = open<ContactTelForm>();
        ListGrid* phones = page->telephones();
        QCOMPARE(page->firstField(), phones->view());
        phones->view()->setFocus();
        QTest::keyClick(phones->view(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(phones->state().row(0).text("LabelName"), QStringLiteral("Phone 1"));
        // The new row opens its editor at once, in column 3, so the country code can be typed
        // straight away.
        QCOMPARE(delegateOf(phones)->editedIndex().column(), 3);
        QVERIFY(page->icqs()->state().rowCount() == 0); // the other grid's Ctrl+N stays quiet
    }

    void theFirstIcqTypedWithoutADefaultBecomesIt() {
        auto page = open<ContactTelForm>();
        ListGrid* icqs = page->icqs();
        // "12345" is typed while there is no default and becomes it; "777" comes when one exists
        // and must leave it alone.
        for (const QString& typed : {QStringLiteral("12345"), QStringLiteral("777")}) {
            icqs->add();
            typeIntoEditor(icqs, typed);
        }
        QCOMPARE(m_copy.text("DefICQNumber"), QStringLiteral("12345"));
        const QAbstractItemModel* model = icqs->view()->model();
        // The marker follows the default: row 0 holds "12345" and shows it, row 1 holds "777" and
        // does not.
        QCOMPARE(model->index(0, 1).data(ListGridModel::MarkerRole).toBool(), true);
        QCOMPARE(model->index(1, 1).data(ListGridModel::MarkerRole).toBool(), false);
    }

    void clearingThePhoneDefaultEmptiesAllThree() {
        // Country code, area code and number together make up one default, so a single command has
        // to empty the three of them.
        m_copy.setText("DefCountryCode", QStringLiteral("44"));
        m_copy.setText("DefAreaCode", QStringLiteral("20"));
        m_copy.setText("DefTelephoneNumber", QStringLiteral("555"));
        auto page = open<ContactTelForm>();
        QAction* clear = page->telephones()->action(ListGrid::Command::ClearDefault);
        QVERIFY(clear->isEnabled());
        clear->trigger();
        // The command puts up one message. No answer is queued for it, and the clearing is still
        // expected to go through.
        QCOMPARE(g_messages.asked().size(), 1);
        for (const char* field : {"DefCountryCode", "DefAreaCode", "DefTelephoneNumber"})
            QVERIFY(m_copy.text(field).isEmpty());
        QVERIFY(!clear->isEnabled());
    }

    void aLookedUpCodeMovesTheDefaultAlong() {
        ListEntry entry(Layouts::phoneEntry);
        entry.setText("LabelName", QStringLiteral("Home"));
        entry.setText("CountryCode", QStringLiteral("44"));
        entry.setText("TelephoneNumber", QStringLiteral("555"));
        m_copy.entries(ListSlot::Telephone) = {entry};
        // The default has the same country code and number as the entry, and neither has an area
        // code, so the entry counts as the default.
        m_copy.setText("DefCountryCode", QStringLiteral("44"));
        m_copy.setText("DefTelephoneNumber", QStringLiteral("555"));
        auto page = open<ContactTelForm>();
        ListGrid* phones = page->telephones();
        auto* lookup = phones->findChild<QAction*>(QStringLiteral("LookupCountryCode"));
        QVERIFY(lookup);
        focusCell(phones, 0, 5);
        QVERIFY(lookup->isEnabled());
        // The lookup opens a modal dialog, and trigger() does not return until that is closed. The
        // steps that answer it are therefore queued beforehand and run inside the dialog's own
        // event loop.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<LookupCCForm*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->list()->count(), 3);
            dialog->list()->setCurrentRow(2);
            dialog->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        });
        lookup->trigger();
        QCOMPARE(phones->state().row(0).text("CountryCode"), QStringLiteral("1-268"));
        // Entry and default both go from "44" to "1-268". Had the entry changed alone, the two
        // would no longer match and the marker checked next would have no default to stand for.
        QCOMPARE(m_copy.text("DefCountryCode"), QStringLiteral("1-268"));
        QVERIFY(phones->view()->model()->index(0, 1).data(ListGridModel::MarkerRole).toBool());
    }

    void typedUrlsAreNormalisedAndEmptyKeepsTheOld() {
        auto page = open<ContactEMailForm>();
        ListGrid* urls = page->urls();
        urls->add();
        QCOMPARE(qobject_cast<QLineEdit*>(delegateOf(urls)->activeEditor())->text(), QStringLiteral("http://www."));
        typeIntoEditor(urls, QStringLiteral("lorq"));
        QCOMPARE(urls->state().row(0).text("URLAddress"), QStringLiteral("http://www.lorq.com"));
        focusCell(urls, 0, 3);
        urls->edit();
        typeIntoEditor(urls, QString());
        QCOMPARE(urls->state().row(0).text("URLAddress"), QStringLiteral("http://www.lorq.com"));
    }

    // A new address starts as "http://www." with the cursor after it: typing goes on from there.
    void newUrlIsTypedAfterItsStart() {
        auto page = open<ContactEMailForm>();
        ListGrid* urls = page->urls();
        urls->add();
        // Lets anything queued by the opening of the editor run first, so that the selection and
        // cursor checked below are the settled ones.
        QCoreApplication::processEvents();
        auto* editor = qobject_cast<QLineEdit*>(delegateOf(urls)->activeEditor());
        QVERIFY(editor);
        QVERIFY(!editor->hasSelectedText());
        // The start text has 11 characters, so the cursor must stand at 11.
        QCOMPARE(editor->cursorPosition(), int(QStringLiteral("http://www.").size()));
        // Typed without selecting first, unlike typeIntoEditor, so the letters follow the start
        // text. An address that already ends in ".org" gets no ".com".
        QTest::keyClicks(editor, QStringLiteral("lorq.org"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(urls->state().row(0).text("URLAddress"), QStringLiteral("http://www.lorq.org"));
    }

    void untouchedPagesGiveEveryListBackByteForByte() {
        m_copy.entries(ListSlot::Telephone) = {worn(Layouts::phoneEntry, "TelephoneNumber", "555")};
        m_copy.entries(ListSlot::ICQs) = {worn(Layouts::icqEntry, "Description", "12345")};
        m_copy.entries(ListSlot::EMails) = {worn(Layouts::emailEntry, "EMailAddress", "a@b.c")};
        m_copy.entries(ListSlot::URLs) = {worn(Layouts::urlEntry, "URLAddress", "http://x.org")};
        const ContactWorkCopy before = m_copy;
        // The page is a temporary and is destroyed at the end of this line, before the next open()
        // replaces the context it was built on.
        open<ContactTelForm>()->store();
        open<ContactEMailForm>()->store();
        for (ListSlot slot : {ListSlot::Telephone, ListSlot::ICQs, ListSlot::EMails, ListSlot::URLs})
            QVERIFY(m_copy.entries(slot) == before.entries(slot));
    }
};

QTEST_MAIN(TestContactPages)
#include "tst_contactpages.moc"
