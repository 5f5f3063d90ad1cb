/*
 * Checks the about box, first by itself and then as opened from the main window. The box gets its
 * memory figures and its address opener from outside, so the tests can feed it fixed numbers and
 * record addresses where a browser or mail program would otherwise start. The last test attaches
 * the window's parts and small windows, starts it, and opens the box from the help command and
 * from the tray menu.
 */
#include "AltLetters.h"
#include "ScriptedMessages.h"
#include "UiTestHome.h"

#include "core/util/AddressOpener.h"
#include "core/util/ColourShift.h"
#include "ui/about/SmallWindowsAttachment.h"
#include "ui/about/fAbout.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/shell/AddressBookForm.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

// Notes the addresses in the order they are asked for and opens nothing.
class RecordingOpener final : public AddressOpener {
public:
    void openUrl(const QString& address) override { opened << address; }
    QStringList opened;
};

// The three amounts are in bytes.
MemoryFigures figures(qint64 total, qint64 available, qint64 virtualSpace) {
    MemoryFigures result;
    result.totalPhysical = total;
    result.availablePhysical = available;
    result.availableVirtual = virtualSpace;
    return result;
}

} // namespace

// The about box: its version line, memory rows, colours and buttons, and the ways it opens.
class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void showsVersionAndMemory();
    void buttonsOpenTheMakersAddresses();
    void opensFromTheHelpMenuAndTheTray();

private:
    static QString labelText(const fAbout& box, const char* name) {
        return box.findChild<QLabel*>(QLatin1String(name))->text();
    }
    QTemporaryDir m_dir;
};

void AboutTest::initTestCase() {
    useAsHome(m_dir);
}

void AboutTest::showsVersionAndMemory() {
    // The shifts turn units into bytes: 512 << 20 is 512 MB, 24 << 30 is 24 GB, and 128 << 40 is
    // 128 TB, shown as 128 * 1024 = 131072 GB. The qint64 comes before the shift because the
    // larger results do not fit in an int.
    const fAbout box(figures(qint64(512) << 20, qint64(24) << 30, qint64(128) << 40));
    QCOMPARE(box.windowTitle(), QStringLiteral("Quorvin - About"));
    QCOMPARE(labelText(box, "productLine"), QStringLiteral("Quorvin 1.70"));
    QCOMPARE(labelText(box, "totalMemory"), QStringLiteral("512 MB"));
    QCOMPARE(labelText(box, "availableMemory"), QStringLiteral("24 GB  ( Virt. RAM: 131072 GB)"));
    QCOMPARE(box.size(), QSize(454, 321));
    QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
    const QRgb face = box.palette().color(QPalette::Button).rgb();
    // The expected colour is worked out from the box's own palette, so the check holds whatever
    // colours the desktop uses.
    QCOMPARE(box.findChild<QWidget*>(QStringLiteral("buttonBand"))->palette().color(QPalette::Window).rgb(),
             ColourShift::shift(face, -7));
}

void AboutTest::buttonsOpenTheMakersAddresses() {
    // Declared before the box, which keeps a pointer to it, and so destroyed after it.
    RecordingOpener opener;
    fAbout box(figures(1, 1, 1), nullptr, &opener);
    QStringList captions;
    for (const QPushButton* button : box.findChildren<QPushButton*>())
        captions << button->text();
    // An empty string means that no two captions share an Alt letter.
    QCOMPARE(sharedAltLetter(captions), QString());
    box.findChild<QPushButton*>(QStringLiteral("websiteButton"))->click();
    box.findChild<QPushButton*>(QStringLiteral("mailButton"))->click();
    QCOMPARE(opener.opened.size(), 2);
    QVERIFY(opener.opened.at(0).startsWith(QStringLiteral("https://")));
    QVERIFY(opener.opened.at(1).startsWith(QStringLiteral("mailto:")));
    QVERIFY(box.findChild<QPushButton*>(QStringLiteral("closeButton"))->isDefault());
}

void AboutTest::opensFromTheHelpMenuAndTheTray() {
    AddressBookForm window(&g_messages);
    attachParts(window);
    attachSmallWindows(window);
    window.startUp();
    auto* tray = window.findChild<QMenu*>(QStringLiteral("trayMenu"));
    QVERIFY(tray);
    QAction* trayAbout = nullptr;
    // The tray item has to be searched for by its caption, while the help command is a member of
    // actions().
    for (QAction* item : tray->actions())
        if (item->text() == QStringLiteral("About..."))
            trayAbout = item;
    QVERIFY(trayAbout);
    for (QAction* opening : {window.actions().about, trayAbout}) {
        bool shown = false;
        // Queued before the trigger, because the box runs modally and holds up trigger() until it
        // is closed. The reference to shown stays valid for the same reason: the pass cannot end
        // before the box has gone.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<fAbout*>(QApplication::activeModalWidget())) {
                shown = true;
                box->reject();
            }
        });
        opening->trigger();
        QVERIFY(shown);
    }
}

QTEST_MAIN(AboutTest)
#include "tst_fabout.moc"
