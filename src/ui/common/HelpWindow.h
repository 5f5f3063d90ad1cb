#pragma once

#include <QPointer>
#include <QTextBrowser>

// The program's help viewer: shows a topic of the help folder (HTML pages under the data root's
// "Help" folder, at the topic's path with "/" for "\"). Links between pages are followed inside the
// window; links to the web open in the browser.
class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    // Shows the topic in the help window, opening it when none is open, and brings it to the front.
    // An empty topic shows nothing. Always succeeds: a missing page shows a short note instead.
    static HelpWindow* showTopic(const QString& topic);
    // Closes every open help window (done once when the main window closes).
    static void closeAll();
    static HelpWindow* current();

    explicit HelpWindow(QWidget* parent = nullptr);
    void openTopic(const QString& topic);
    QString shownTopicFile() const { return m_file; }

private:
    QString m_file;
};
