/*
 * Asks a question or shows a notice in a modal dialog and turns the way it ended into a
 * MessageResult. ask() finds an owner, blocks in exec() and passes the code through resultOf().
 * The constructor stacks a heading, the text and a button band, and placeButtons() then hides the
 * buttons the set doesn't use. That hidden state matters later, because reject() reads it to
 * decide what Escape answers. Buttons and Escape all end the dialog through done() with the codes
 * defined here.
 */
#include "ui/common/DynaMess.h"

#include "core/util/ColourShift.h"
#include "ui/common/HelpWindow.h"
#include "ui/resources/Icons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The dialog's own result codes.
constexpr int ResultYes = 6, ResultNo = 7, ResultCancel = 2, ResultOk = 6;

constexpr int kWidth = 393;
constexpr int kHeight = 216;
constexpr int kTallest = 600;
constexpr int kButtonWidth = 80;
// Left edges for buttons 80 wide, with gaps of 8: 129 + 80 = 209, then 217. The last ends at 385,
// which leaves 8 before the window's edge at 393.
constexpr int kButtonPlaces[] = {129, 217, 305}; // left, middle, right

// Sizes are in pixels, to match the fixed pixel sizes of the bands and buttons. The style hint
// steers Qt to another sans-serif font where Verdana is not installed.
QFont verdana(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

// OK shares code 6 with Yes, so an acknowledged notice comes back as Yes. Every code other than 6
// and 7 counts as Cancel, including QDialog's own Accepted (1) and Rejected (0).
MessageResult DynaMess::resultOf(int code) {
    switch (code) {
    case ResultYes:
        return MessageResult::Yes;
    case ResultNo:
        return MessageResult::No;
    default:
        return MessageResult::Cancel;
    }
}

MessageResult DynaMess::ask(const Message& message) {
    // Owned by the window active now, so the message stays above it (also above a modal dialog).
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    DynaMess dialog(message, owner);
    return resultOf(dialog.exec());
}

DynaMess::DynaMess(const Message& message, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_topic(message.helpTopic) {
    setObjectName(QStringLiteral("DynaMess"));
    const MessageKindLook look = messageKindLook(message.kind);
    setWindowTitle(look.caption);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeading(message));
    layout->addWidget(buildText(message), 1);
    layout->addWidget(buildButtonBand(message));
    // Has to follow buildButtonBand(), which creates the buttons that are moved and hidden here.
    placeButtons(message.buttons);
    // The usual size; a longer text makes the window taller rather than being cut off.
    const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(kWidth) : 0;
    // A needed height of 0 or 180 gives 216, 300 stays 300, and 700 is held at 600. At the usual
    // 216 the heading (62) and button band (44) leave 110 for the text area.
    setFixedSize(kWidth, std::clamp(needed, kHeight, kTallest));
}

QWidget* DynaMess::buildHeading(const Message& message) {
    const MessageKindLook look = messageKindLook(message.kind);
    auto* band = new QWidget(this);
    band->setObjectName(QStringLiteral("headingBand"));
    // A child widget doesn't paint its palette's Window colour unless it fills its own background;
    // the stripe and the button band need this too.
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, Qt::white);
    band->setPalette(palette);
    band->setFixedHeight(62);
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(14, 6, 14, 6);
    auto* picture = new QLabel(band);
    picture->setObjectName(QStringLiteral("kindPicture"));
    picture->setPixmap(Icons::messageKind(message.kind, 44));
    row->addWidget(picture);
    m_heading = new QLabel(look.heading, band);
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setFont(verdana(24, true));
    QPalette headingPalette = m_heading->palette();
    headingPalette.setColor(QPalette::WindowText, look.colour);
    m_heading->setPalette(headingPalette);
    row->addSpacing(8);
    row->addWidget(m_heading, 1);
    return band;
}

QWidget* DynaMess::buildText(const Message& message) {
    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(10);
    auto* stripe = new QWidget(area);
    stripe->setObjectName(QStringLiteral("stripe"));
    stripe->setFixedWidth(4);
    stripe->setAutoFillBackground(true);
    QPalette palette = stripe->palette();
    palette.setColor(QPalette::Window, messageKindLook(message.kind).colour);
    stripe->setPalette(palette);
    row->addWidget(stripe);
    auto* text = new QLabel(message.text, area);
    text->setObjectName(QStringLiteral("messageText"));
    // Plain text keeps names or paths containing "<" or "&" from being read as markup.
    text->setTextFormat(Qt::PlainText);
    // Word wrap makes the label's height depend on its width, and the constructor relies on that
    // to work out how tall the window must be.
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text->setFont(verdana(12));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(text, 1);
    return area;
}

// All three answer buttons are created whatever the set, so the accessors and reject() never meet
// a null pointer. They sit in no layout; placeButtons() gives them their positions.
QWidget* DynaMess::buildButtonBand(const Message& message) {
    m_buttonBand = new QWidget(this);
    m_buttonBand->setObjectName(QStringLiteral("buttonBand"));
    m_buttonBand->setAutoFillBackground(true);
    m_buttonBand->setFixedHeight(44);
    m_help = new QPushButton(m_buttonBand);
    m_help->setObjectName(QStringLiteral("helpButton"));
    m_help->setIcon(Icons::icon(Icons::Name::Help));
    m_help->setIconSize(QSize(20, 20));
    m_help->setToolTip(tr("Help on this message"));
    m_help->setGeometry(10, 9, 30, 26);
    // Keeps Help from becoming the default button when it gets the focus, so Enter isn't diverted
    // to it.
    m_help->setAutoDefault(false);
    // Opens the topic without ending the dialog, which goes on waiting for its answer. An empty
    // topic opens nothing.
    connect(m_help, &QPushButton::clicked, this, [this] { HelpWindow::showTopic(m_topic); });
    // The OK button is the Yes button with another caption; a yesText in the message replaces
    // either caption.
    const QString yes = message.buttons == Buttons::Ok ? QStringLiteral("&OK") : QStringLiteral("&Yes");
    m_yes = new QPushButton(message.yesText.isEmpty() ? yes : message.yesText, m_buttonBand);
    m_yes->setObjectName(QStringLiteral("yesButton"));
    m_no = new QPushButton(message.noText.isEmpty() ? QStringLiteral("&No") : message.noText, m_buttonBand);
    m_no->setObjectName(QStringLiteral("noButton"));
    m_cancel = new QPushButton(QStringLiteral("&Cancel"), m_buttonBand);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(m_yes, &QPushButton::clicked, this, [this] { done(ResultYes); });
    connect(m_no, &QPushButton::clicked, this, [this] { done(ResultNo); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(ResultCancel); });
    m_yes->setDefault(true);
    return m_buttonBand;
}

// Buttons fill the places from the right: a lone OK takes 305, Yes and No take 217 and 305, and
// only the set of three uses 129.
void DynaMess::placeButtons(Buttons buttons) {
    auto place = [](QPushButton* button, int slot) { button->setGeometry(kButtonPlaces[slot], 9, kButtonWidth, 26); };
    switch (buttons) {
    case Buttons::YesNo:
        m_cancel->hide();
        place(m_yes, 1);
        place(m_no, 2);
        break;
    case Buttons::Ok:
        m_no->hide();
        m_cancel->hide();
        place(m_yes, 2);
        break;
    case Buttons::YesNoCancel:
        place(m_yes, 0);
        place(m_no, 1);
        place(m_cancel, 2);
        break;
    }
}

QString DynaMess::headingText() const {
    return m_heading->text();
}

void DynaMess::reject() {
    // Escape answers the most careful choice shown: Cancel, else No, else OK.
    if (!m_cancel->isHidden())
        done(ResultCancel);
    else if (!m_no->isHidden())
        done(ResultNo);
    else
        done(ResultOk);
}

// The band's colour is worked out as the dialog is shown, from the palette it has by then. It
// starts from the dialog's Button colour, not the band's own, so showing the dialog again doesn't
// shift the colour a second time.
void DynaMess::showEvent(QShowEvent* event) {
    QPalette band = m_buttonBand->palette();
    band.setColor(QPalette::Window, QColor(ColourShift::shift(palette().color(QPalette::Button).rgb(), -9)));
    m_buttonBand->setPalette(band);
    QDialog::showEvent(event);
}
