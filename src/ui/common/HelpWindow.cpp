#include "ui/common/HelpWindow.h"

#include "core/settings/AppPaths.h"
#include "ui/resources/Icons.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QToolBar>

namespace {

QPointer<HelpWindow>& openWindow() {
    static QPointer<HelpWindow> window;
    return window;
}

bool isModalWindow(const QWidget* widget) {
    return widget->isWindow() && widget->isVisible() && widget->windowModality() != Qt::NonModal;
}

// The modal window still showing beneath one that is closing: the nearest modal one it was opened from.
QWidget* modalBelow(const QWidget* closing) {
    for (QWidget* widget = closing->parentWidget(); widget; widget = widget->parentWidget())
        if (isModalWindow(widget->window()))
            return widget->window();
    return nullptr;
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
    window->joinModalDialog();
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
    buildNavigation();
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
}

// Back and Forward above the page, in a strip kept free of the text.
void HelpWindow::buildNavigation() {
    m_navigation = new QToolBar(this);
    m_navigation->setObjectName(QStringLiteral("helpNavigation"));
    m_navigation->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* back = m_navigation->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("&Back"), this,
                                            &QTextBrowser::backward);
    back->setObjectName(QStringLiteral("helpBack"));
    back->setShortcut(QKeySequence::Back);
    back->setToolTip(tr("Back (Alt+Left)"));
    QAction* forward = m_navigation->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("&Forward"), this,
                                               &QTextBrowser::forward);
    forward->setObjectName(QStringLiteral("helpForward"));
    forward->setShortcut(QKeySequence::Forward);
    forward->setToolTip(tr("Forward (Alt+Right)"));
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(this, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(this, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    setViewportMargins(0, m_navigation->sizeHint().height(), 0, 0);
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    const QRect inside = contentsRect();
    m_navigation->setGeometry(inside.left(), inside.top(), inside.width(), m_navigation->sizeHint().height());
}

// A modal dialog blocks input to every window outside its own family; as a window of the dialog,
// the help can be scrolled, followed and closed while the dialog waits for its answer.
void HelpWindow::joinModalDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != m_owner && modal != this)
        setOwner(modal);
}

void HelpWindow::setOwner(QWidget* owner) {
    if (m_owner)
        m_owner->removeEventFilter(this);
    const QRect place = geometry();
    const bool shown = isVisible();
    setParent(owner, windowFlags() | Qt::Window); // a new parent hides the window and may drop the flag
    setGeometry(place);
    m_owner = owner;
    if (owner)
        owner->installEventFilter(this);
    if (shown)
        show();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // Leave the dialog as it closes, before it is destroyed and takes its children along. A hide the
    // window system reports (minimizing) is no closing.
    if (watched == m_owner && event->type() == QEvent::Hide && !event->spontaneous())
        setOwner(modalBelow(m_owner));
    return QTextBrowser::eventFilter(watched, event);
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
