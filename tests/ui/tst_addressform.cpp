/*
 * Drives the home and work address pages of the contact editor through their actions and child
 * widgets, and checks what reaches the work copy. A test fills a list slot, opens a page on it,
 * triggers commands or types, then calls store() and compares the slot. Copy, settings and logo
 * are fixture members handed to the page through one context, so init() puts copy and settings
 * back to their defaults before each test. Questions go to g_messages, which records them and
 * plays back the queued answers.
 */
#include "ScriptedMessages.h"
#include "core/contacts/ContactWorkCopy.h"
#include "core/settings/SettingsStore.h"
#include "core/shell/HelpTopics.h"
#include "ui/editor/AddressForm.h"
#include "ui/editor/ChoiceBox.h"
#include "ui/editor/MultiEdit.h"

#include <QAction>
#include <QImage>
#include <QTest>

#include <memory>

namespace {

ListEntry address(const QString& label, const QString& street) {
    ListEntry entry(Layouts::addressEntry);
    entry.setText("LabelName", label);
    entry.setText("Street1", street);
    entry.setText("Country", QStringLiteral("Norway"));
    return entry;
}

// An entry as another program may have left it: bytes after each text that are not zero.
ListEntry untidyAddress() {
    // The first byte of each field becomes 2 while the bytes behind it stay 'x'. A page that
    // rewrote a text and padded it with zeros would change the image, so a later comparison would
    // notice it.
    QByteArray image(Layouts::addressEntry.size, 'x');
    for (const FieldDef& f : Layouts::addressEntry.fields)
        image[f.offset] = char(2);
    return ListEntry(Layouts::addressEntry, image.constData(), image.size());
}

} // namespace

class TestAddressForm : public QObject {
    Q_OBJECT

    ContactWorkCopy m_copy;
    SettingsStore m_settings;
    QImage m_logo;
    // The page is given a reference to this context, so it lives in the fixture and outlasts the
    // page a test holds locally. Each open() replaces it, so a page from an earlier open() should
    // be gone by then.
    std::unique_ptr<EditorPageContext> m_context;

    std::unique_ptr<AddressForm> open(AddressForm::Kind kind) {
        m_context = std::make_unique<EditorPageContext>(EditorPageContext{m_copy, g_messages, m_settings, m_logo});
        if (kind == AddressForm::Kind::Home)
            return std::make_unique<HomeAddressForm>(*m_context, nullptr);
        return std::make_unique<WorkAddressForm>(*m_context, nullptr);
    }
    // Finds a widget or action by its object name, so a name changed in the page shows up here at
    // run time and not when compiling. Q_ASSERT drops out of builds without debug checks, where
    // null would be returned.
    template <class T> static T* child(QWidget& page, const char* name) {
        T* found = page.findChild<T*>(QLatin1String(name));
        Q_ASSERT(found);
        return found;
    }
    static QAction* command(QWidget& page, const char* name) { return child<QAction>(page, name); }
    static MultiEdit* street(QWidget& page) { return child<MultiEdit>(page, "RzMultiEdit9"); }

private slots:
    // QtTest calls this before each test function and again before each data row, so queued
    // answers and recorded questions do not carry over.
    void init() {
        g_messages.clear();
        m_copy = ContactWorkCopy();
        m_settings = SettingsStore();
    }

    void anUntouchedPageGivesBackEveryAddressByteForByte() {
        std::vector<ListEntry>& home = m_copy.entries(ListSlot::Home);
        home.push_back(untidyAddress());
        // Eleven ordinary entries follow the untidy one, which makes twelve in all.
        for (int i = 2; i <= 12; ++i)
            home.push_back(address(QStringLiteral("Home %1").arg(i), QStringLiteral("Street %1").arg(i)));
        const std::vector<ListEntry> before = home;
        auto page = open(AddressForm::Kind::Home);
        // Stepping to the second address and back makes the page leave the untidy entry and load
        // it again without any typing, so an unneeded write-back would show in the comparison.
        command(*page, "NextAddress")->trigger();
        command(*page, "PreviousAddress")->trigger();
        page->store();
        QVERIFY(m_copy.entries(ListSlot::Home) == before);
        QVERIFY(m_copy.entries(ListSlot::Work).empty());
    }

    void aContactWithoutAddressesShowsReadOnlyFieldsUntilAdd() {
        auto page = open(AddressForm::Kind::Work);
        QVERIFY(street(*page)->displayOnly());
        QVERIFY(!child<ChoiceBox>(*page, "RzComboBox2")->isEnabled());
        QVERIFY(command(*page, "AddAddress")->isEnabled());
        // With no address there is nothing to delete or step to, so only Add is left enabled.
        for (const char* name : {"DeleteAddress", "PreviousAddress", "NextAddress"})
            QVERIFY2(!command(*page, name)->isEnabled(), name);

        command(*page, "AddAddress")->trigger();
        QVERIFY(!street(*page)->displayOnly());
        auto* label = child<ChoiceBox>(*page, "RzComboBox2");
        QVERIFY(label->isEnabled());
        QCOMPARE(label->text(), QStringLiteral("Address 1"));
        // The proposed label is also the last item of the box's list, not just the text in its
        // edit field.
        QCOMPARE(label->itemText(label->count() - 1), QStringLiteral("Address 1"));
        page->store();
        QCOMPARE(m_copy.entries(ListSlot::Work).size(), std::size_t(1));
        QCOMPARE(m_copy.entries(ListSlot::Work)[0].text("LabelName"), QStringLiteral("Address 1"));
    }

    void typingStoresTheAddressAndSurvivesStepping() {
        m_copy.entries(ListSlot::Home) = {address(QStringLiteral("Main"), QStringLiteral("One")),
                                          address(QStringLiteral("Flat"), QStringLiteral("Two"))};
        auto page = open(AddressForm::Kind::Home);
        command(*page, "NextAddress")->trigger();
        // Selecting everything first makes the typed text replace "Two" instead of being added to
        // it.
        street(*page)->selectAll();
        QTest::keyClicks(street(*page), QStringLiteral("Harbour Lane 7"));
        // Leaving the second address has to keep the typed text before the fields are filled from
        // the first; coming back must then show it again.
        command(*page, "PreviousAddress")->trigger();
        QCOMPARE(street(*page)->text(), QStringLiteral("One"));
        command(*page, "NextAddress")->trigger();
        QCOMPARE(street(*page)->text(), QStringLiteral("Harbour Lane 7"));
        page->store();
        QCOMPARE(m_copy.entries(ListSlot::Home)[1].text("Street1"), QStringLiteral("Harbour Lane 7"));
        // Country was not edited, so its value shows that the other fields of the changed entry
        // are kept.
        QCOMPARE(m_copy.entries(ListSlot::Home)[1].text("Country"), QStringLiteral("Norway"));
        QVERIFY(m_copy.entries(ListSlot::Home)[0] == address(QStringLiteral("Main"), QStringLiteral("One")));
    }

    void deleteAsksThePagesQuestion_data() {
        QTest::addColumn<bool>("home");
        QTest::addColumn<QString>("question");
        // The texts are compared exactly, including "home" in small letters and "Work" with a
        // capital.
        QTest::newRow("home") << true << QStringLiteral("Are you sure you want to remove the selected home address?");
        QTest::newRow("work") << false << QStringLiteral("Are you sure you want to remove the selected Work address?");
    }
    void deleteAsksThePagesQuestion() {
        QFETCH(bool, home);
        QFETCH(QString, question);
        const AddressForm::Kind kind = home ? AddressForm::Kind::Home : AddressForm::Kind::Work;
        const ListSlot slot = home ? ListSlot::Home : ListSlot::Work;
        m_copy.entries(slot) = {address(QStringLiteral("A"), QStringLiteral("One")),
                                address(QStringLiteral("B"), QStringLiteral("Two"))};
        auto page = open(kind);
        // This No serves the first question only. The second delete finds the queue empty and is
        // answered Yes, so one test covers both outcomes.
        g_messages.queueAnswer(MessageResult::No);
        command(*page, "DeleteAddress")->trigger();
        QCOMPARE(g_messages.asked().size(), 1);
        const DynaMess::Message& asked = g_messages.asked().first();
        QCOMPARE(asked.text, question);
        QCOMPARE(asked.kind, MessageKind::Warning);
        QCOMPARE(asked.buttons, DynaMess::Buttons::YesNo);
        QCOMPARE(asked.helpTopic, HelpTopics::deleting());
        QCOMPARE(street(*page)->text(), QStringLiteral("One"));

        command(*page, "DeleteAddress")->trigger(); // answered Yes
        QCOMPARE(street(*page)->text(), QStringLiteral("Two"));
        // One address is left now, and the command is disabled for it, so it cannot remove the
        // last address.
        QVERIFY(!command(*page, "DeleteAddress")->isEnabled());
        page->store();
        QCOMPARE(m_copy.entries(slot).size(), std::size_t(1));
    }

    void withoutConfirmDeletesDeleteAsksNothing() {
        m_settings.warnIfDeleting = false;
        m_copy.entries(ListSlot::Work) = {address(QStringLiteral("A"), QStringLiteral("One")),
                                          address(QStringLiteral("B"), QStringLiteral("Two"))};
        auto page = open(AddressForm::Kind::Work);
        g_messages.queueAnswer(MessageResult::No); // would keep the address, were it asked
        command(*page, "DeleteAddress")->trigger();
        QVERIFY(g_messages.asked().isEmpty());
        // Deleting the first of two addresses moves the page on to the second.
        QCOMPARE(street(*page)->text(), QStringLiteral("Two"));
        page->store();
        QCOMPARE(m_copy.entries(ListSlot::Work).size(), std::size_t(1));
    }

    void theToolbarWorksFromTheKeyboard() {
        m_copy.entries(ListSlot::Home) = {address(QStringLiteral("A"), QStringLiteral("One")),
                                          address(QStringLiteral("B"), QStringLiteral("Two"))};
        auto page = open(AddressForm::Kind::Home);
        // Shortcuts are only delivered to an active window, so the page is shown and waited for
        // before any key is sent.
        page->show();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        page->firstField()->setFocus();
        QTest::keyClick(page->firstField(), Qt::Key_PageDown, Qt::AltModifier);
        QCOMPARE(street(*page)->text(), QStringLiteral("Two"));
        QTest::keyClick(page->firstField(), Qt::Key_Insert, Qt::AltModifier);
        // The proposed number follows the count of addresses, not their labels: A and B exist, so
        // the new one is 3.
        QCOMPARE(child<ChoiceBox>(*page, "RzComboBox2")->text(), QStringLiteral("Address 3"));
    }
};

QTEST_MAIN(TestAddressForm)
#include "tst_addressform.moc"
