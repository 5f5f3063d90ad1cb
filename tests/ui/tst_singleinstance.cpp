#include "ui/shell/SingleInstance.h"

#include <QDir>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

// The start's one-copy check over a channel of the test's own, so that a running program is never
// woken and no second program needs to be started.
class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_name = QStringLiteral("quorvin-test-%1-%2").arg(::getpid()).arg(++m_round); }

    void laterCopyWakesTheFirstAndEnds() {
        SingleInstance first(m_name);
        QSignalSpy woken(&first, &SingleInstance::secondCopyStarted);
        QVERIFY(first.admit(true));
        QVERIFY(first.isListening());
        SingleInstance second(m_name);
        QVERIFY(!second.admit(true));
        QVERIFY(!second.isListening());
        QTRY_COMPARE(woken.count(), 1);
    }

    void withSeveralAllowedALaterCopyRunsAndWakesNobody() {
        SingleInstance first(m_name);
        QSignalSpy woken(&first, &SingleInstance::secondCopyStarted);
        QVERIFY(first.admit(true));
        SingleInstance second(m_name);
        QVERIFY(second.admit(false));
        QVERIFY(!second.isListening()); // the first copy keeps the channel
        // A copy that allows only one still finds the first: its wake-up is the only one.
        SingleInstance third(m_name);
        QVERIFY(!third.admit(true));
        QTRY_COMPARE(woken.count(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(woken.count(), 1);
    }

    void withSeveralAllowedTheFirstCopyStillTakesTheChannel() {
        SingleInstance first(m_name);
        QSignalSpy woken(&first, &SingleInstance::secondCopyStarted);
        QVERIFY(first.admit(false));
        QVERIFY(first.isListening());
        SingleInstance second(m_name);
        QVERIFY(!second.admit(true));
        QTRY_COMPARE(woken.count(), 1);
    }

    void laterCopyHandsItsFileToTheFirst() {
        SingleInstance first(m_name);
        QSignalSpy woken(&first, &SingleInstance::secondCopyStarted);
        QSignalSpy handed(&first, &SingleInstance::fileHandedOver);
        QVERIFY(first.admit(true));
        const QString odd = QStringLiteral("Fr\u00e9d\u00e9ric's\nlist 100%.qrv");
        SingleInstance second(m_name);
        QVERIFY(!second.admit(true, odd));
        QTRY_COMPARE(handed.count(), 1);
        QCOMPARE(handed.first().first().toString(), QDir::current().absoluteFilePath(odd));
        QCOMPARE(woken.count(), 1);
    }

    // The file handed over may be protected: its password question runs while the later copy's
    // connection goes away, and the first copy goes on.
    void fileOpenedWithAQuestionOutlivesTheConnection() {
        SingleInstance first(m_name);
        QVERIFY(first.admit(true));
        QStringList opened;
        connect(&first, &SingleInstance::fileHandedOver, this, [&opened](const QString& path) {
            QEventLoop question; // as a modal dialog runs one
            QTimer::singleShot(200, &question, &QEventLoop::quit);
            question.exec();
            opened << path;
        });
        {
            SingleInstance second(m_name);
            QVERIFY(!second.admit(true, QStringLiteral("/tmp/locked.qrv")));
        }
        QTRY_COMPARE(opened, QStringList{QStringLiteral("/tmp/locked.qrv")});
        QVERIFY(first.isListening());
    }

    void withSeveralAllowedTheFileStaysWithTheNewCopy() {
        SingleInstance first(m_name);
        QSignalSpy handed(&first, &SingleInstance::fileHandedOver);
        QVERIFY(first.admit(true));
        SingleInstance second(m_name);
        QVERIFY(second.admit(false, QStringLiteral("/tmp/a.qrv")));
        QCoreApplication::processEvents();
        QCOMPARE(handed.count(), 0);
    }

private:
    QString m_name;
    int m_round = 0;
};

QTEST_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
