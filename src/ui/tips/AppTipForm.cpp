/*
 * Shows tips one by one in a small fixed window and remembers the position between openings. The
 * stored index is read while the tip cycle is constructed, the buttons move the cycle and redraw,
 * and done() writes the index back on closing. The start-up choice takes another route: run()
 * copies it from the settings store into the check box before the dialog opens and back again
 * after it closes.
 */
#include "ui/tips/AppTipForm.h"

#include "core/settings/AppPaths.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/SettingsStore.h"
#include "core/shell/HelpTopics.h"
#include "core/tips/TipsFile.h"
#include "ui/common/HelpWindow.h"
#include "ui/resources/Icons.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kGroup = QStringLiteral("AppTipForm");
const QString kLastIndex = QStringLiteral("LastHintletIndex");

// The index is handed to the cycle as stored, with 0 as the default for a first opening; no range
// check happens here.
int storedIndex() {
    const auto settings = SettingsFile::open();
    settings->beginGroup(kGroup);
    return SettingsFile::readInt(*settings, kLastIndex, 0);
}

// The size is in pixels, not points, because the window has a fixed pixel size and the text must
// keep its proportion to it. The second family serves systems without the first.
QFont verdana(int pixelSize, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

AppTipForm::AppTipForm(const QString& tipsPath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_cycle(TipsFile::read(tipsPath), storedIndex()) {
    setObjectName(QStringLiteral("AppTipForm"));
    setWindowTitle(QStringLiteral("Quorvin - Tips"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    // The banner creates m_counter, and m_text follows below; both must exist before showTip()
    // runs at the end of the constructor.
    layout->addWidget(buildBanner());
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("tipText"));
    m_text->setReadOnly(true);
    m_text->setFont(verdana(13));
    // A permanent scroll bar keeps the line width the same for short and long tips, so the text
    // does not wrap differently from one to the next.
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->document()->setDocumentMargin(4);
    // Lets Tab move on to the next control instead of being taken by the text box.
    m_text->setTabChangesFocus(true);
    m_hideAtStart = new QCheckBox(QStringLiteral("&Do not show this window on startup"), this);
    m_hideAtStart->setObjectName(QStringLiteral("hideAtStart"));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 0);
    body->addWidget(m_text, 1);
    body->addWidget(m_hideAtStart);
    layout->addLayout(body, 1);
    layout->addLayout(buildButtons());
    setFixedSize(380, 268);
    showTip();
}

QWidget* AppTipForm::buildBanner() {
    auto* banner = new QWidget(this);
    banner->setObjectName(QStringLiteral("tipBanner"));
    // A plain QWidget does not paint its own background, so without this the tooltip colour set
    // below would not show. The labels inherit the text colour from the banner's palette.
    banner->setAutoFillBackground(true);
    QPalette colours = banner->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    banner->setPalette(colours);
    auto* picture = new QLabel(banner);
    picture->setPixmap(Icons::icon(Icons::Name::Tips).pixmap(32, 32));
    auto* title = new QLabel(QStringLiteral("Quorvin Tips"), banner);
    title->setFont(verdana(19, true));
    m_counter = new QLabel(banner);
    m_counter->setObjectName(QStringLiteral("tipCounter"));
    auto* layout = new QHBoxLayout(banner);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->addWidget(picture);
    layout->addWidget(title, 1);
    layout->addWidget(m_counter, 0, Qt::AlignBottom);
    return banner;
}

QLayout* AppTipForm::buildButtons() {
    auto* help = new QToolButton(this);
    help->setObjectName(QStringLiteral("tipHelp"));
    help->setIcon(Icons::icon(Icons::Name::Help));
    help->setToolTip(QStringLiteral("Help"));
    help->setAccessibleName(QStringLiteral("Help"));
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QToolButton::clicked, this, [] { HelpWindow::showTopic(HelpTopics::welcome()); });
    auto* previous = new QPushButton(QStringLiteral("&Previous Tip"), this);
    previous->setObjectName(QStringLiteral("previousTip"));
    auto* next = new QPushButton(QStringLiteral("&Next Tip"), this);
    next->setObjectName(QStringLiteral("nextTip"));
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("closeTips"));
    // Enter reads on; Escape closes.
    next->setDefault(true);
    // Focus is set explicitly because the text box was created earlier and would otherwise come
    // before this button in the tab order.
    next->setFocus();
    connect(previous, &QPushButton::clicked, this, [this] {
        m_cycle.previous();
        showTip();
    });
    connect(next, &QPushButton::clicked, this, [this] {
        m_cycle.next();
        showTip();
    });
    // Accept and reject both end in done(), so the result code makes no difference to what is
    // saved; run() ignores it too.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 0, 8, 0);
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(previous);
    buttons->addWidget(next);
    buttons->addWidget(close);
    return buttons;
}

// Must follow every move of m_cycle, since the counter and the text are copies that do not update
// themselves.
void AppTipForm::showTip() {
    m_counter->setText(m_cycle.counterText());
    // A local copy, because replace() changes the string in place; each CR LF pair becomes a
    // single line feed before display.
    QString text = m_cycle.text();
    m_text->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

bool AppTipForm::hiddenAtStart() const {
    return m_hideAtStart->isChecked();
}

void AppTipForm::setHiddenAtStart(bool hidden) {
    m_hideAtStart->setChecked(hidden);
}

// Every way of closing passes here, Escape and the title bar's button included.
void AppTipForm::done(int result) {
    // The position is saved before the base class ends the dialog. The base call must stay:
    // without it the window would not close and exec() would not return.
    const auto settings = SettingsFile::open();
    settings->beginGroup(kGroup);
    SettingsFile::writeInt(*settings, kLastIndex, m_cycle.storedIndex());
    QDialog::done(result);
}

// The check box is the inverse of the setting: with showAppTipsOnStartup true it opens unticked,
// and ticking it stores false. The form lives on the stack, so its state can still be read after
// exec() returns.
void AppTipForm::run(SettingsStore& settings, QWidget* parent) {
    AppTipForm form(AppPaths::tipsFile(), parent);
    form.setHiddenAtStart(!settings.showAppTipsOnStartup);
    form.exec();
    settings.showAppTipsOnStartup = !form.hiddenAtStart();
}
