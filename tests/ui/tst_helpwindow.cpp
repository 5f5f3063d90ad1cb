#include "core/settings/AppPaths.h"
#include "core/shell/HelpTopics.h"
#include "ui/common/HelpWindow.h"

#include <QAction>
#include <QDialog>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTopicHasAPage_data();
    void everyTopicHasAPage();
    void emptyTopicShowsNothing();
    void missingPageShowsANote();
    void oneWindowIsReusedAndClosed();
    void linksBetweenPagesStayInTheWindow();
    void helpFromAModalDialogCanBeScrolledAndClosed();
    void helpOutlivesTheModalDialogsItWasOpenedFrom();

private:
    // Runs the dialog modally, does `whileOpen` inside its event loop, then closes it.
    static void whileModal(QDialog& dialog, const std::function<void()>& whileOpen);
    // Page Down as the window system delivers it, so a window blocked by a modal dialog never sees it.
    static bool scrollsOnPageDown(HelpWindow& window);

    QTemporaryDir m_home;
};

void HelpWindowTest::initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QUORVIN_HOME", m_home.filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
    QVERIFY(!AppPaths::sharedResourcesFolder().isEmpty());
    QVERIFY(AppPaths::installSharedResources().ok());
}

void HelpWindowTest::everyTopicHasAPage_data() {
    QTest::addColumn<QString>("topic");
    for (const QString& topic : {HelpTopics::welcome(),
                                 HelpTopics::introduction(),
                                 HelpTopics::folders(),
                                 HelpTopics::contacts(),
                                 HelpTopics::organizing(),
                                 HelpTopics::settings(),
                                 HelpTopics::passwordProtection(),
                                 HelpTopics::passwordsDiffer(),
                                 HelpTopics::clearDefaultItem(),
                                 HelpTopics::clearHistory(),
                                 HelpTopics::closeWithoutSaving(),
                                 HelpTopics::deletingAllContacts(),
                                 HelpTopics::deleting(),
                                 HelpTopics::duplicateRecords(),
                                 HelpTopics::generalInformation(),
                                 HelpTopics::incorrectPassword(),
                                 HelpTopics::largeImage(),
                                 HelpTopics::mustHaveName(),
                                 HelpTopics::notInInstalledLocations(),
                                 HelpTopics::searchedItemNotFound()})
        QTest::newRow(qPrintable(topic)) << topic;
}

void HelpWindowTest::everyTopicHasAPage() {
    QFETCH(QString, topic);
    HelpWindow* window = HelpWindow::showTopic(topic);
    QVERIFY(window);
    QVERIFY(QFileInfo::exists(window->shownTopicFile()));
    QVERIFY(!window->toPlainText().contains(QStringLiteral("Help page not found")));
    QVERIFY(window->toPlainText().size() > 120);
}

void HelpWindowTest::emptyTopicShowsNothing() {
    HelpWindow::closeAll();
    QTRY_VERIFY(!HelpWindow::current());
    QCOMPARE(HelpWindow::showTopic(QString()), nullptr);
    QVERIFY(!HelpWindow::current());
}

void HelpWindowTest::missingPageShowsANote() {
    HelpWindow* window = HelpWindow::showTopic(QStringLiteral("Application Dialog Messages\\No such page.htm"));
    QVERIFY(window);
    QVERIFY(window->toPlainText().contains(QStringLiteral("Help page not found")));
    QVERIFY(window->toPlainText().contains(QStringLiteral("No such page.htm")));
}

void HelpWindowTest::oneWindowIsReusedAndClosed() {
    HelpWindow* first = HelpWindow::showTopic(HelpTopics::welcome());
    HelpWindow* second = HelpWindow::showTopic(QStringLiteral("::/") + HelpTopics::deleting());
    QCOMPARE(first, second);
    QVERIFY(second->shownTopicFile().endsWith(QStringLiteral("Application Dialog Messages/Deleting.htm")));
    HelpWindow::closeAll();
    QTRY_VERIFY(!HelpWindow::current());
}

void HelpWindowTest::linksBetweenPagesStayInTheWindow() {
    HelpWindow* window = HelpWindow::showTopic(HelpTopics::welcome());
    const QUrl before = window->source();
    window->setSource(before.resolved(QUrl(QStringLiteral("Using%20quorvin/Settings.htm"))));
    QVERIFY(window->toPlainText().contains(QStringLiteral("Settings and preferences")));
    auto* back = window->findChild<QAction*>(QStringLiteral("helpBack"));
    auto* forward = window->findChild<QAction*>(QStringLiteral("helpForward"));
    QVERIFY(back->isEnabled() && !forward->isEnabled());
    back->trigger();
    QCOMPARE(window->source(), before);
    QVERIFY(!back->isEnabled() && forward->isEnabled());
    // Escape closes the window, as Ctrl+W does.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QPointer<HelpWindow> shown = window;
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!shown);
}

void HelpWindowTest::whileModal(QDialog& dialog, const std::function<void()>& whileOpen) {
    QTimer::singleShot(0, &dialog, [&dialog, whileOpen] {
        whileOpen();
        dialog.reject();
    });
    dialog.exec();
}

bool HelpWindowTest::scrollsOnPageDown(HelpWindow& window) {
    window.resize(320, 160);
    if (!QTest::qWaitForWindowExposed(&window) ||
        !QTest::qWaitFor([&] { return window.verticalScrollBar()->maximum() > 0; }))
        return false;
    window.verticalScrollBar()->setValue(0);
    QTest::keyClick(window.windowHandle(), Qt::Key_PageDown);
    return window.verticalScrollBar()->value() > 0;
}

void HelpWindowTest::helpFromAModalDialogCanBeScrolledAndClosed() {
    QDialog dialog;
    bool scrolled = false;
    bool closed = false;
    bool dialogStayedOpen = false;
    whileModal(dialog, [&] {
        QPointer<HelpWindow> help = HelpWindow::showTopic(HelpTopics::settings());
        scrolled = help && scrollsOnPageDown(*help);
        if (help)
            help->close();
        closed = QTest::qWaitFor([&] { return !help; });
        dialogStayedOpen = dialog.isVisible();
    });
    QVERIFY(scrolled);
    QVERIFY(closed);
    QVERIFY(dialogStayedOpen);
}

void HelpWindowTest::helpOutlivesTheModalDialogsItWasOpenedFrom() {
    QPointer<HelpWindow> help;
    bool usableOverTheFirstDialog = false;
    {
        QDialog settings;
        whileModal(settings, [&] {
            // A message over the dialog asks for help; when the message closes, the dialog beneath is
            // still running and the help must stay usable there.
            auto* message = new QDialog(&settings);
            message->setAttribute(Qt::WA_DeleteOnClose);
            whileModal(*message, [&] { help = HelpWindow::showTopic(HelpTopics::deleting()); });
            usableOverTheFirstDialog = help && scrollsOnPageDown(*help);
        });
    }
    QVERIFY(usableOverTheFirstDialog);
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->parentWidget(), nullptr);
    QVERIFY(scrollsOnPageDown(*help));
    HelpWindow::closeAll();
    QTRY_VERIFY(!HelpWindow::current());
}

QTEST_MAIN(HelpWindowTest)
#include "tst_helpwindow.moc"
