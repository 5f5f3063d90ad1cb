#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

// The start-up picture: borderless, black, centred, sized to "Quorvin.png" (378 x 366 without it).
// It stays at least three seconds, unless a dialog opens meanwhile (a password prompt, an error):
// then it closes at once, so that it never hides a question.
class SplashForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinimumMs = 3000;

    explicit SplashForm(const QString& pictureFile);
    // Shows and paints at once.
    void showNow();
    // Waits, handling events, until the splash has been up kMinimumMs, then closes.
    void finish();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stepAside();

    QPixmap m_picture;
    QElapsedTimer m_shown;
};
