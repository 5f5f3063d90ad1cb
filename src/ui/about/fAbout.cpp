#include "ui/about/fAbout.h"

#include "core/shell/AboutTexts.h"
#include "core/shell/ProgramVersion.h"
#include "core/util/AddressLauncher.h"
#include "core/util/ColourShift.h"
#include "ui/common/MakerAddresses.h"
#include "ui/resources/Icons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kBandShift = -7;
constexpr int kPictureWidth = 88;

QLabel* label(const QString& text, QWidget* parent, const char* name = nullptr) {
    auto* shown = new QLabel(text, parent);
    if (name)
        shown->setObjectName(QLatin1String(name));
    return shown;
}

void fillWith(QWidget* widget, const QColor& colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QPixmap tallPicture(QSize size) {
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient night(0, 0, 0, size.height());
    night.setColorAt(0, QColor(0x1d, 0x3a, 0x66));
    night.setColorAt(1, QColor(0x08, 0x12, 0x24));
    painter.fillRect(picture.rect(), night);
    const int side = size.width() - 24;
    painter.drawPixmap(12, 20, Icons::icon(Icons::Name::Application).pixmap(side, side));
    return picture;
}

} // namespace

fAbout::fAbout(const MemoryFigures& figures, QWidget* parent, AddressOpener* opener)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      m_opener(opener ? opener : &AddressLauncher::desktopOpener()) {
    setObjectName(QStringLiteral("fAbout"));
    setWindowTitle(QStringLiteral("Quorvin - About"));
    auto* right = new QVBoxLayout;
    right->setContentsMargins(14, 14, 14, 14);
    right->addWidget(buildProductLine());
    right->addStretch(1);
    right->addWidget(buildMemoryPanel(figures));
    right->addStretch(1);
    auto* upper = new QHBoxLayout;
    upper->setContentsMargins(0, 0, 0, 0);
    upper->setSpacing(0);
    upper->addWidget(buildPicturePanel());
    upper->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(upper, 1);
    layout->addWidget(buildButtonBand());
    setFixedSize(454, 321);
}

QWidget* fAbout::buildPicturePanel() {
    auto* panel = label(QString(), this, "aboutPicture");
    panel->setPixmap(tallPicture(QSize(kPictureWidth, 321 - 48)));
    panel->setFixedWidth(kPictureWidth);
    return panel;
}

QWidget* fAbout::buildProductLine() {
    auto* line = new QWidget(this);
    auto* picture = label(QString(), line);
    picture->setPixmap(Icons::icon(Icons::Name::Application).pixmap(48, 48));
    auto* product = label(ProgramVersion::productLine(), line, "productLine");
    QFont big = product->font();
    big.setPixelSize(24);
    big.setBold(true);
    product->setFont(big);
    auto* maker = label(QStringLiteral("A personal contact manager for the Linux desktop, by Lorq."), line);
    maker->setWordWrap(true);
    auto* texts = new QVBoxLayout;
    texts->addWidget(product);
    texts->addWidget(maker);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
    return line;
}

QWidget* fAbout::buildMemoryPanel(const MemoryFigures& figures) {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("memoryPanel"));
    fillWith(panel, palette().color(QPalette::AlternateBase));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(10, 8, 10, 8);
    const QStringList captions{QStringLiteral("Total RAM (Physical Mem):"),
                               QStringLiteral("Available RAM (Physical Mem):")};
    const QStringList values{AboutTexts::totalMemory(figures), AboutTexts::availableMemory(figures)};
    const char* names[] = {"totalMemory", "availableMemory"};
    for (int row = 0; row < 2; ++row) {
        QLabel* caption = label(captions.at(row), panel);
        caption->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        QLabel* value = label(values.at(row), panel, names[row]);
        value->setWordWrap(true); // the virtual memory goes to a line of its own when the row is full
        grid->addWidget(caption, row, 0, Qt::AlignTop);
        grid->addWidget(value, row, 1, Qt::AlignTop);
    }
    grid->setColumnStretch(1, 1);
    return panel;
}

QWidget* fAbout::buildButtonBand() {
    auto* band = new QWidget(this);
    band->setObjectName(QStringLiteral("buttonBand"));
    band->setFixedHeight(48);
    fillWith(band, QColor::fromRgb(ColourShift::shift(palette().color(QPalette::Button).rgb(), kBandShift)));
    auto* website = new QPushButton(QStringLiteral("&Lorq website"), band);
    website->setObjectName(QStringLiteral("websiteButton"));
    auto* mail = new QPushButton(QStringLiteral("&Send an e-mail"), band);
    mail->setObjectName(QStringLiteral("mailButton"));
    auto* close = new QPushButton(QStringLiteral("&Close"), band);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setDefault(true);
    connect(website, &QPushButton::clicked, this,
            [this] { AddressLauncher::open(QLatin1String(MakerAddresses::kWebsite), *m_opener); });
    connect(mail, &QPushButton::clicked, this, [this] {
        AddressLauncher::open(QStringLiteral("mailto:") + QLatin1String(MakerAddresses::kSupportMail), *m_opener);
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QHBoxLayout(band);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->addWidget(website);
    layout->addWidget(mail);
    layout->addStretch(1);
    layout->addWidget(close);
    return band;
}

void fAbout::run(QWidget* parent) {
    fAbout box(MemoryFigures::read(), parent);
    box.exec();
}
