#pragma once

#include <QWidget>

class QLabel;

// Shown in place of the contact pane while a home folder is focused: how to begin, and where help is.
class WelcomePanel : public QWidget {
    Q_OBJECT
public:
    explicit WelcomePanel(QWidget* parent = nullptr);

    // The coming days' birthdays and dates, one line each; none hides the part.
    void setUpcoming(const QStringList& lines);
    QLabel* upcomingLabel() const { return m_upcoming; }

signals:
    void helpRequested();
    void supportMailRequested();
    void upcomingRequested(); // the link to every upcoming date
    void aboutToShow();       // the moment to bring the upcoming dates up to date

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_upcoming;
};
