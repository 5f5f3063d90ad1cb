/*
 * Builds a scrolling column of help texts and links over a painted gradient. Clicked links leave
 * the panel as signals, so it opens nothing itself. The part with coming dates starts hidden and
 * is filled from outside: the panel emits aboutToShow as it is being shown, and a listener answers
 * with setUpcoming().
 */
#include "ui/shell/WelcomePanel.h"

#include "ui/common/MakerAddresses.h"
#include "ui/resources/Icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Makes a wrapping label with an object name by which it can be found. A pixelSize of 0 keeps the
// font size the label already has.
QLabel* label(QWidget* parent, const QString& text, const char* name, int pixelSize = 0, bool bold = false) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    QFont f = l->font();
    if (pixelSize)
        f.setPixelSize(pixelSize);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

} // namespace

WelcomePanel::WelcomePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("welcomePanel"));
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the scroll area, so the wrapped texts break anew instead of
    // needing a horizontal scroll bar.
    scroll->setWidgetResizable(true);
    // Without transparent backgrounds the scroll area and its content would cover the gradient
    // drawn by paintEvent().
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* content = new QWidget;
    scroll->setWidget(content);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 18, 24, 12);
    column->setSpacing(9);

    auto* headingRow = new QHBoxLayout;
    auto* picture = new QLabel(content);
    picture->setPixmap(Icons::icon(Icons::Name::Application).pixmap(48, 48));
    headingRow->addWidget(picture);
    auto* heading = label(content, QStringLiteral(" Welcome to Quorvin"), "welcomeHeading", 22, true);
    heading->setStyleSheet(QStringLiteral("color: #2f64b0;"));
    headingRow->addWidget(heading, 1);
    column->addLayout(headingRow);
    column->addSpacing(4);
    column->addWidget(label(content,
                            QStringLiteral("To add a folder, choose \"Add a new folder\" from the Navigator menu or "
                                           "the navigator's toolbar. Choose the new folder, then add a contact with "
                                           "\"Add a new contact\" from the Contacts menu."),
                            "welcomeHowTo"));
    auto* help = label(content,
                       QStringLiteral("For further help on using Quorvin, see the <a href=\"help\">built-in help "
                                      "file</a>."),
                       "welcomeHelp");
    // The href is only a marker. QLabel does not open links itself unless told to, so the click
    // arrives here as linkActivated and is passed on as the panel's signal.
    connect(help, &QLabel::linkActivated, this, &WelcomePanel::helpRequested);
    column->addWidget(help);
    column->addWidget(label(content,
                            QStringLiteral("For additional help and direct customer support from Lorq, contact:"),
                            "welcomeSupport"));
    auto* mail =
        label(content, QStringLiteral("<a href=\"mail\">%1</a>").arg(QLatin1String(MakerAddresses::kSupportMail)),
              "welcomeMail");
    connect(mail, &QLabel::linkActivated, this, &WelcomePanel::supportMailRequested);
    column->addWidget(mail);
    // Created empty and hidden, so no gap with a bare heading appears before setUpcoming() has
    // been given lines.
    m_upcoming = label(content, QString(), "welcomeUpcoming");
    m_upcoming->hide();
    connect(m_upcoming, &QLabel::linkActivated, this, &WelcomePanel::upcomingRequested);
    column->addSpacing(6);
    column->addWidget(m_upcoming);
    // Takes up the spare height, which keeps the product name and slogan at the bottom of a tall
    // panel.
    column->addStretch(1);

    auto* productRow = new QHBoxLayout;
    auto* product = label(content, QStringLiteral("Quorvin"), "welcomeProduct", 28, true);
    product->setStyleSheet(QStringLiteral("color: #b9cbe6;"));
    productRow->addWidget(product);
    auto* word = label(content, QStringLiteral("Welcome"), "welcomeWord", 16);
    word->setStyleSheet(QStringLiteral("color: #9aa8bd;"));
    word->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    productRow->addWidget(word, 1);
    column->addLayout(productRow);
    auto* slogan = label(content, QStringLiteral("Lorq Quorvin 1.70 - every contact in its place"), "welcomeSlogan");
    slogan->setStyleSheet(QStringLiteral("color: #6b7280;"));
    column->addWidget(slogan);
}

// Joins the lines into one rich text with a heading above and the link below. They are inserted as
// HTML, so the caller must have escaped names and other free text. With no lines the label is only
// hidden; its old text stays until the next lines replace it.
void WelcomePanel::setUpcoming(const QStringList& lines) {
    m_upcoming->setVisible(!lines.isEmpty());
    if (lines.isEmpty())
        return;
    m_upcoming->setText(QStringLiteral("<b>Coming up</b><br>") + lines.join(QStringLiteral("<br>")) +
                        QStringLiteral("<br><a href=\"upcoming\">All upcoming birthdays and dates...</a>"));
}

// The signal goes out before the base class handles the event, so a directly connected listener
// has refreshed the dates by the time the panel is painted.
void WelcomePanel::showEvent(QShowEvent* event) {
    emit aboutToShow();
    QWidget::showEvent(event);
}

// The gradient is measured over the whole widget and not over the part to be repainted, so partial
// repaints join without a seam. It runs from white at the top to a pale blue at the bottom.
void WelcomePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(rect().topLeft(), rect().bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(232, 239, 250));
    p.fillRect(rect(), g);
}
