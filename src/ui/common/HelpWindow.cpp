#include "ui/common/HelpWindow.h"

#include "core/settings/AppPaths.h"
#include "ui/resources/Icons.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace {

QPointer<HelpWindow>& openWindow() {
    static QPointer<HelpWindow> window;
    return window;
}

QString missingPage(const QString& topic) {
    return QStringLiteral("<html><body style=\"font-family: Verdana, sans-serif; margin: 16px\">"
                          "<h2 style=\"color: #3b7dd8\">Help page not found</h2>"
                          "<p>The help page <b>%1</b> is not in the help folder.</p>"
                          "<p>Reinstalling Quorvin puts the help pages back in place.</p></body></html>")
        .arg(topic.toHtmlEscaped());
}

} // namespace

HelpWindow* HelpWindow::showTopic(const QString& topic) {
    if (topic.isEmpty())
        return nullptr;
    QPointer<HelpWindow>& window = openWindow();
    if (!window)
        window = new HelpWindow;
    window->openTopic(topic);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void HelpWindow::closeAll() {
    if (openWindow())
        openWindow()->close();
}

HelpWindow* HelpWindow::current() {
    return openWindow();
}

HelpWindow::HelpWindow(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::Window);
    setWindowTitle(tr("Quorvin Help"));
    setWindowIcon(Icons::icon(Icons::Name::Help));
    setOpenExternalLinks(true);
    setOpenLinks(true);
    document()->setDocumentMargin(14);
    resize(640, 560);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void HelpWindow::openTopic(const QString& topic) {
    QString relative = topic;
    if (relative.startsWith(QLatin1String("::/"))) // some callers write the viewer's address form
        relative = relative.mid(3);
    m_file = AppPaths::helpTopic(relative);
    if (QFileInfo::exists(m_file))
        setSource(QUrl::fromLocalFile(m_file));
    else
        setHtml(missingPage(relative));
}
