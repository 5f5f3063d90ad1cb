#include "AltLetters.h"
#include "ScriptedMessages.h"
#include "UiTestHome.h"

#include "core/contacts/ContactWorkCopy.h"
#include "core/editor/EditorSections.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/SettingsStore.h"
#include "ui/editor/EditorPage.h"
#include "ui/editor/ItemForm.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

// The contact editor window on its own: sections and their pages, the header's states, closing and
// where the window is remembered.
class ItemFormTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useAsHome(m_dir); }
    void init() { g_messages.clear(); }
    void sectionsOpenOnePageAtATime();
    void headerIsEditedOnHomeOnly_data();
    void headerIsEditedOnHomeOnly();
    void closingStoresTheOpenPageAndThePlacement();
    void namesFillTheirRoomInStoredBytes();
    void everyAltLetterOfASectionIsItsOwn();
    void upAndDownWalkTheSectionColumn();

private:
    QTemporaryDir m_dir;
    SettingsStore m_settings;
};

void ItemFormTest::sectionsOpenOnePageAtATime() {
    ContactWorkCopy copy;
    ItemForm form(copy, g_messages, m_settings, m_dir.filePath(QStringLiteral("staging")));
    QCOMPARE(form.minimumSize(), QSize(619, 523));
    QCOMPARE(form.sectionTitle(), QStringLiteral(" General"));
    form.show();
    QCOMPARE(form.sectionTitle(), QStringLiteral(" Home"));
    QCOMPARE(form.focusWidget(), form.fullNameEdit());
    for (int page : {3, 11, 3, 1}) {
        form.sectionButton(page)->click();
        QCOMPARE(form.currentSection(), page);
        QCOMPARE(form.sectionTitle(), QLatin1Char(' ') + EditorSections::caption(page));
        QCOMPARE(form.findChildren<EditorPage*>().size(), 1);
        for (int other = 0; other < EditorSections::kCount; ++other)
            QCOMPARE(form.sectionButton(other)->isChecked(), other == page);
    }
    form.chooseSection(12); // not a section: nothing changes
    QCOMPARE(form.currentSection(), 1);
    QCOMPARE(copy.currentPage(), 1);
}

void ItemFormTest::headerIsEditedOnHomeOnly_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("customCurrency");
    QTest::addColumn<bool>("currencyEnabled");
    QTest::newRow("home, own currency") << 0 << true << true;
    QTest::newRow("home, one currency") << 0 << false << false;
    QTest::newRow("job, own currency") << 2 << true << false;
}

void ItemFormTest::headerIsEditedOnHomeOnly() {
    QFETCH(int, page);
    QFETCH(bool, customCurrency);
    QFETCH(bool, currencyEnabled);
    m_settings.useCustomCurrencySymbol = customCurrency;
    ContactWorkCopy copy;
    copy.setCurrentPage(page);
    ItemForm form(copy, g_messages, m_settings, m_dir.filePath(QStringLiteral("staging")));
    form.show();
    QCOMPARE(form.fullNameEdit()->isReadOnly(), page != 0);
    QCOMPARE(form.nicknameEdit()->isReadOnly(), page != 0);
    QCOMPARE(form.descriptionBox()->isEnabled(), page == 0);
    QCOMPARE(form.currencyBox()->isEnabled(), currencyEnabled);
}

// The name's room is 100 bytes: a hundred Latin letters, fifty Cyrillic ones; typing past it is
// refused rather than cut later without a word.
void ItemFormTest::namesFillTheirRoomInStoredBytes() {
    ContactWorkCopy copy;
    ItemForm form(copy, g_messages, m_settings, m_dir.filePath(QStringLiteral("staging")));
    form.show();
    for (int i = 0; i < 60; ++i) { // typed one key at a time, as a Cyrillic keyboard does
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Д"));
        QApplication::sendEvent(form.fullNameEdit(), &press);
    }
    QCOMPARE(form.fullNameEdit()->text(), QStringLiteral("Д").repeated(50));
    form.fullNameEdit()->clear();
    QTest::keyClicks(form.fullNameEdit(), QString(120, u'a'));
    QCOMPARE(form.fullNameEdit()->text().size(), 100);
}

void ItemFormTest::closingStoresTheOpenPageAndThePlacement() {
    ContactWorkCopy copy;
    {
        ItemForm form(copy, g_messages, m_settings, m_dir.filePath(QStringLiteral("staging")));
        form.show();
        form.fullNameEdit()->setText(QStringLiteral("Ann"));
        form.descriptionBox()->setEditText(QStringLiteral("Neighbour"));
        form.resize(700, 560);
        form.reject();
        QVERIFY(!form.openPage());
    }
    QCOMPARE(copy.fullName(), QStringLiteral("Ann"));
    QCOMPARE(copy.description(), QStringLiteral("Neighbour"));
    auto settings = SettingsFile::open();
    settings->beginGroup(QStringLiteral("AddressBookItemDetails"));
    QCOMPARE(SettingsFile::readInt(*settings, QStringLiteral("MainWindow.Width"), 0), 700);
    QCOMPARE(SettingsFile::readBool(*settings, QStringLiteral("MainWindow.Maximized"), true), false);
    settings.reset();
    ItemForm again(copy, g_messages, m_settings, m_dir.filePath(QStringLiteral("staging")));
    QCOMPARE(again.size(), QSize(700, 560));
}

void ItemFormTest::everyAltLetterOfASectionIsItsOwn() {
    ContactWorkCopy copy;
    ItemForm form(copy, g_messages, m_settings, m_dir.filePath(QStringLiteral("staging")));
    form.show();
    for (int page = 0; page < EditorSections::kCount; ++page) {
        form.chooseSection(page);
        QStringList captions;
        for (const QLabel* label : form.findChildren<QLabel*>())
            if (label->isVisible() && label->buddy())
                captions << label->text();
        for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
            if (button->isVisible())
                captions << button->text();
        for (const QGroupBox* group : form.findChildren<QGroupBox*>())
            if (group->isVisible())
                captions << group->title();
        const QString shared = sharedAltLetter(captions);
        QVERIFY2(shared.isEmpty(), qPrintable(EditorSections::caption(page) + QStringLiteral(": ") + shared));
    }
}

void ItemFormTest::upAndDownWalkTheSectionColumn() {
    ContactWorkCopy copy;
    ItemForm form(copy, g_messages, m_settings, m_dir.filePath(QStringLiteral("staging")));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.sectionButton(0), Qt::Key_Down);
    QTest::keyClick(form.sectionButton(1), Qt::Key_Down);
    QCOMPARE(form.currentSection(), 2);
    QCOMPARE(form.focusWidget(), form.sectionButton(2));
    QTest::keyClick(form.sectionButton(2), Qt::Key_Up);
    QCOMPARE(form.currentSection(), 1);
    QTest::keyClick(&form, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(form.currentSection(), 2);
}

QTEST_MAIN(ItemFormTest)
#include "tst_itemform.moc"
