#include "ui/shell/WelcomePanel.h"

#include "ui/resources/Icons.h"
#include "ui/shell/MainActions.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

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
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 22, 28, 16);
    column->setSpacing(10);
    auto* heading = label(this, QStringLiteral(" Welcome to Quorvin"), "welcomeHeading", 22, true);
    heading->setStyleSheet(QStringLiteral("color: #2f64b0;"));
    column->addWidget(heading);
    auto* picture = new QLabel(this);
    picture->setPixmap(Icons::icon(Icons::Name::Application).pixmap(64, 64));
    column->addWidget(picture);
    column->addWidget(label(this,
                            QStringLiteral("To add a folder, choose \"Add a new folder\" from the Navigator menu or "
                                           "the navigator's toolbar. Choose the new folder, then add a contact with "
                                           "\"Add a new contact\" from the Contacts menu."),
                            "welcomeHowTo"));
    auto* help = label(this,
                       QStringLiteral("For further help on using Quorvin, see the <a href=\"help\">built-in help "
                                      "file</a>."),
                       "welcomeHelp");
    connect(help, &QLabel::linkActivated, this, &WelcomePanel::helpRequested);
    column->addWidget(help);
    column->addWidget(label(this, QStringLiteral("For additional help and direct customer support from Lorq, contact:"),
                            "welcomeSupport"));
    auto* mail = label(this, QStringLiteral("<a href=\"mail\">%1</a>").arg(QLatin1String(MakerAddresses::kSupportMail)),
                       "welcomeMail");
    connect(mail, &QLabel::linkActivated, this, &WelcomePanel::supportMailRequested);
    column->addWidget(mail);
    column->addStretch(1);
    auto* product = label(this, QStringLiteral("Quorvin"), "welcomeProduct", 30, true);
    product->setStyleSheet(QStringLiteral("color: #c9d6ea;"));
    column->addWidget(product);
    auto* word = label(this, QStringLiteral("Welcome"), "welcomeWord", 16);
    word->setStyleSheet(QStringLiteral("color: #9aa8bd;"));
    column->addWidget(word);
    column->addWidget(label(this, QStringLiteral("Lorq Quorvin 1.70 - every contact in its place"), "welcomeSlogan"));
}

void WelcomePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(rect().topLeft(), rect().bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(232, 239, 250));
    p.fillRect(rect(), g);
}
