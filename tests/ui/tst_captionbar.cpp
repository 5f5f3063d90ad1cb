/*
 * Renders a caption bar with one checkable button, reads a pixel of the button's background back
 * and measures its contrast with white. The data rows name the state, and the test puts the button
 * into it before grabbing the bar.
 */
#include "core/util/ReadableColour.h"
#include "ui/shell/CaptionBar.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

// The white captions of the panel toolbars must read in every state a button can be in.
class TestCaptionBar : public QObject {
    Q_OBJECT

private slots:
    void buttonsKeepWhiteReadableInEveryState_data() {
        QTest::addColumn<QString>("state");
        QTest::newRow("plain") << "plain";
        QTest::newRow("checked") << "checked";
        QTest::newRow("pressed") << "pressed";
        QTest::newRow("checked and focused") << "focused";
    }

    void buttonsKeepWhiteReadableInEveryState() {
        QFETCH(QString, state);
        CaptionBar bar(QStringLiteral(" Contact List"));
        bar.resize(400, 26);
        QAction* details = bar.toolBar()->addAction(QStringLiteral("Details"));
        details->setCheckable(true);
        bar.toolBar()->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        auto* button = qobject_cast<QToolButton*>(bar.toolBar()->widgetForAction(details));
        QVERIFY(button);
        // The "focused" row is checked as well; only "plain" and "pressed" leave the button
        // unchecked.
        details->setChecked(state != QLatin1String("plain") && state != QLatin1String("pressed"));
        button->setDown(state == QLatin1String("pressed"));
        if (state == QLatin1String("focused"))
            button->setFocus();
        const QImage shot = bar.grab().toImage();
        // Three pixels in from the left edge, to meet background and not caption. The grabbed
        // image counts device pixels, so the point is scaled: at a ratio of 2, (3, 13) becomes (6,
        // 26).
        const QPoint inside = button->mapTo(&bar, QPoint(3, button->height() / 2));
        const QColor background = shot.pixelColor(inside * shot.devicePixelRatio());
        QVERIFY2(ReadableColour::contrast(background, Qt::white) >= 3.0, qPrintable(background.name()));
    }
};

QTEST_MAIN(TestCaptionBar)
#include "tst_captionbar.moc"
