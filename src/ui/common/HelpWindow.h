#pragma once

#include <QPointer>
#include <QTextBrowser>

class QToolBar;

// The program's help viewer: shows a topic of the help folder (HTML pages under the data root's
// "Help" folder, at the topic's path with "/" for "\"). Links between pages are followed inside the
// window (with Back and Forward); links to the web open in the browser. Escape and Ctrl+W close it. Asked for while a
// modal dialog runs, it becomes a window of that dialog, so the dialog's modality does not shut it out; it stays open
// after the dialog.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildNavigation();
    void joinModalDialog();
    void setOwner(QWidget* owner);

    QString m_file;
    QToolBar* m_navigation = nullptr;
    QPointer<QWidget> m_owner; // the modal dialog this window belongs to, if any
};
