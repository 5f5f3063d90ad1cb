/*
 * Runs the contact editor dialog over a working copy that the caller owns. Choosing a section
 * stores and deletes the open page, stores the header, and then builds the new page over the same
 * copy, so each page starts from what the others left there. The first show opens the copy's
 * current section and takes a snapshot; a close that is not an acceptance compares a fresh
 * snapshot with it and asks before discarding. Saving checks the name and the text lengths and
 * then accepts. Accepting, cancelling and closing all meet in done(), which writes the page and
 * header into the copy one last time.
 */
#include "ui/editor/ItemForm.h"
#include "ui/common/StoredLengthValidator.h"

#include "core/contacts/ContactWorkCopy.h"
#include "core/editor/EditorChoices.h"
#include "core/editor/EditorSections.h"
#include "core/settings/SettingsStore.h"
#include "core/shell/HelpTopics.h"
#include "ui/card/CardPageIcons.h"
#include "ui/common/HelpWindow.h"
#include "ui/common/MessagePresenter.h"
#include "ui/common/WindowPlacement.h"
#include "ui/editor/EditorImageBox.h"
#include "ui/editor/EditorPageFactory.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 619;
constexpr int kHeight = 523;
// Counts characters for QLineEdit::setMaxLength(); the validators on the same fields work from the
// record field's capacity instead, so the two limits are separate.
constexpr int kNameLength = 128;
const QString kPlacementGroup = QStringLiteral("AddressBookItemDetails");

const QStringList kDescriptions{
    QStringLiteral("Girl Friend"),  QStringLiteral("Boy Friend"), QStringLiteral("Friend"), QStringLiteral("Colleague"),
    QStringLiteral("Professional"), QStringLiteral("Amateur"),    QStringLiteral("Advisor")};

// Makes a box whose choices are only suggestions: typed text is accepted but not added to the
// list. The index is cleared after the items are added because filling an empty box selects its
// first item, which would otherwise show as the contact's value.
QComboBox* freeTextCombo(const QStringList& choices, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(choices);
    box->setCurrentIndex(-1);
    box->setMaxVisibleItems(16);
    return box;
}

QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// An invalid date, such as one never set, gives an empty text; others follow the default locale's
// short format.
QString shownDate(const QDate& date) {
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
}

// Header fields that cannot be edited take the button-face colour, the others the window colour.
void showEditable(QWidget* field, bool editable) {
    // Starts from the parent's palette and not the field's own, so a field that becomes editable
    // again loses the grey it was given earlier.
    QPalette colours = field->parentWidget()->palette();
    if (!editable)
        colours.setColor(QPalette::Base, colours.color(QPalette::Button));
    field->setPalette(colours);
}

// A combo box has no read-only state, so it is disabled as a whole, unlike the line edits, whose
// text can still be selected and copied while read-only.
void setBoxEnabled(QComboBox* box, bool enabled) {
    box->setEnabled(enabled);
    showEditable(box, enabled);
}

void setEditEditable(QLineEdit* edit, bool editable) {
    edit->setReadOnly(!editable);
    showEditable(edit, editable);
}

} // namespace

// The copy, messages and settings are kept by reference and must outlive the dialog, its
// destructor included, since that may still store a page. Members are initialised in the order the
// class declares them, so m_companyLogo has to stay declared before m_context, which is built from
// it.
ItemForm::ItemForm(ContactWorkCopy& copy, MessagePresenter& messages, const SettingsStore& settings,
                   const QString& stagingFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint),
      m_copy(copy), m_messages(messages), m_settings(settings), m_context{copy, messages, settings, m_companyLogo},
      m_stagingFolder(stagingFolder) {
    setObjectName(QStringLiteral("ItemForm"));
    setWindowTitle(windowTitleText());
    setMinimumSize(kWidth, kHeight);
    resize(kWidth, kHeight);
    setSizeGripEnabled(true);

    auto* right = new QVBoxLayout;
    right->addWidget(buildHeader());
    // No section is open yet; chooseSection() sets the real title when the first page is made on
    // showing.
    m_title = new QLabel(EditorSections::title(-1), this);
    m_title->setObjectName(QStringLiteral("sectionTitle"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setStyleSheet(QStringLiteral("background: palette(dark); color: palette(bright-text); padding: 2px;"));
    right->addWidget(m_title);
    m_pageArea = new QWidget(this);
    m_pageLayout = new QVBoxLayout(m_pageArea);
    m_pageLayout->setContentsMargins(0, 0, 0, 0);
    right->addWidget(m_pageArea, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(buildSections());
    m_images = new EditorImageBox(copy, stagingFolder, messages, settings.warnIfDeleting, this);
    left->addWidget(m_images, 1);

    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 0);
    layout->addLayout(body, 1);
    layout->addWidget(buildStatusBar());

    loadHeader();
    // Comes after the default resize() above, so a stored placement is not overwritten by the
    // default size.
    WindowPlacement::restore(*this, kPlacementGroup);
}

// After done() has closed the dialog there is no page left and this does nothing. It matters when
// the dialog is destroyed without being closed: the page is stored and freed while the members it
// works with still exist, and not later among the children that the base class deletes.
ItemForm::~ItemForm() {
    closePage();
}

QWidget* ItemForm::buildHeader() {
    auto* header = new QWidget(this);
    m_fullName = new QLineEdit(header);
    m_fullName->setObjectName(QStringLiteral("fullName"));
    m_fullName->setMaxLength(kNameLength);
    m_fullName->setValidator(new StoredLengthValidator(Layouts::contactRecord.field("Name").capacity(), m_fullName));
    m_nickname = new QLineEdit(header);
    m_nickname->setObjectName(QStringLiteral("nickname"));
    m_nickname->setMaxLength(kNameLength);
    m_nickname->setValidator(
        new StoredLengthValidator(Layouts::contactRecord.field("Nickname").capacity(), m_nickname));
    m_description = freeTextCombo(kDescriptions, header);
    m_description->setObjectName(QStringLiteral("description"));
    m_currency = freeTextCombo(EditorChoices::currencies(), header);
    m_currency->setObjectName(QStringLiteral("currency"));
    m_dateAdded = new QLabel(header);
    m_dateEdited = new QLabel(header);

    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(buddyLabel(QStringLiteral("&Full name"), m_fullName, header), 0, 0);
    grid->addWidget(m_fullName, 0, 1, 1, 3);
    grid->addWidget(buddyLabel(QStringLiteral("Nic&kname"), m_nickname, header), 1, 0);
    grid->addWidget(m_nickname, 1, 1, 1, 3);
    grid->addWidget(buddyLabel(QStringLiteral("&Description"), m_description, header), 2, 0);
    grid->addWidget(m_description, 2, 1, 1, 3);
    grid->addWidget(buddyLabel(QStringLiteral("C&urrency for this contact only"), m_currency, header), 3, 0, 1, 2);
    grid->addWidget(m_currency, 3, 2, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Date Added"), header), 4, 0);
    grid->addWidget(m_dateAdded, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("Date Edited"), header), 4, 2);
    grid->addWidget(m_dateEdited, 4, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return header;
}

// Builds the column of section buttons, one checked at a time. The id of a button in the group is
// its page number, and the click handler, the shortcuts, the event filter and chooseSection() all
// rely on that.
QWidget* ItemForm::buildSections() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_sections = new QButtonGroup(this);
    m_sections->setExclusive(true);
    for (int page = 0; page < EditorSections::kCount; ++page) {
        auto* button = new QToolButton(column);
        button->setText(EditorSections::caption(page));
        button->setToolTip(QStringLiteral("Ctrl+Page Down, Ctrl+Page Up: next or previous section; "
                                          "Up and Down keys in this column"));
        button->installEventFilter(this);
        button->setIcon(CardPageIcons::icon(page));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setCheckable(true);
        // A tool button takes focus by Tab only; this adds clicking, so the arrow keys handled in
        // eventFilter() also have a button to start from.
        button->setFocusPolicy(Qt::StrongFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Alternate white and light grey rows, starting with white, so the column reads as a list.
        const QString background = page % 2 == 0 ? QStringLiteral("#ffffff") : QStringLiteral("rgb(238,238,238)");
        button->setStyleSheet(
            QStringLiteral("QToolButton { background: %1; color: black; border: 1px solid transparent; "
                           "padding: 3px 6px; text-align: left; }"
                           "QToolButton:checked { background: palette(highlight); color: palette(highlighted-text); }"
                           "QToolButton:focus { border: 1px dotted palette(highlight); }"
                           "QToolButton:hover:!checked { border: 1px solid palette(mid); }")
                .arg(background));
        m_sections->addButton(button, page);
        layout->addWidget(button);
    }
    // idClicked comes from a click, real or by click(), but not from setChecked(), so
    // chooseSection() can check the button without being called again. Clicking the open section
    // stores and rebuilds its page.
    connect(m_sections, &QButtonGroup::idClicked, this, [this](int page) {
        chooseSection(page);
        if (m_page && m_page->firstField())
            m_page->firstField()->setFocus(Qt::OtherFocusReason);
    });
    // Ctrl+Page Down / Page Up step through the sections from anywhere in the window.
    auto stepSection = [this](int delta) {
        // Adding kCount keeps the left side from going negative, since % keeps the sign in C++.
        // With twelve sections, stepping back from page 0 gives (0 - 1 + 12) % 12 = 11, and
        // stepping on from page 11 gives 24 - 12 = 12, that is 12 + 12 - 12, or (11 + 1 + 12) % 12
        // = 0.
        const int next = (currentSection() + delta + EditorSections::kCount) % EditorSections::kCount;
        // Goes through click() and not chooseSection(), so the keyboard ends in the new page's
        // first field just as after a mouse click.
        m_sections->button(next)->click();
    };
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this), &QShortcut::activated, this,
            [stepSection] { stepSection(1); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this), &QShortcut::activated, this,
            [stepSection] { stepSection(-1); });
    return column;
}

QWidget* ItemForm::buildStatusBar() {
    auto* bar = new QWidget(this);
    auto* help = new QToolButton(bar);
    help->setText(QStringLiteral("?"));
    help->setToolTip(QStringLiteral("Help on adding and editing contacts (F1)"));
    help->setObjectName(QStringLiteral("helpButton"));
    auto* save = new QPushButton(QStringLiteral("&Save"), bar);
    save->setObjectName(QStringLiteral("saveButton"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), bar);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // Enter in a field must not close the window: no button is a default button.
    for (QPushButton* button : {save, cancel})
        button->setAutoDefault(false);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 4, 0, 6);
    layout->addWidget(help);
    layout->addStretch(1);
    layout->addWidget(save);
    layout->addWidget(cancel);
    const auto showHelp = [] { HelpWindow::showTopic(HelpTopics::contacts()); };
    connect(help, &QToolButton::clicked, this, showHelp);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, showHelp);
    connect(save, &QPushButton::clicked, this, &ItemForm::save);
    // QDialog::reject() ends in the virtual done(), where the question about unsaved changes is
    // asked.
    connect(cancel, &QPushButton::clicked, this, &ItemForm::reject);
    return bar;
}

// Fills the header from the copy, once, after the widgets exist. The two boxes are set through
// their edit text, so a stored value that is not among the choices still shows.
void ItemForm::loadHeader() {
    m_fullName->setText(m_copy.fullName());
    m_nickname->setText(m_copy.nickname());
    m_description->setEditText(m_copy.description());
    m_currency->setEditText(m_copy.currency());
    m_dateAdded->setText(shownDate(m_copy.dateAdded()));
    const QDateTime edited = m_copy.dateEdited();
    m_dateEdited->setText(edited.isValid() ? shownDate(edited.date()) : QString());
}

// Writes the four editable header fields back, whether or not they changed. It runs on each
// section change, on saving, for each snapshot and on closing, so the copy catches up with the
// header at those points only.
void ItemForm::storeHeader() {
    m_copy.setFullName(m_fullName->text());
    m_copy.setNickname(m_nickname->text());
    m_copy.setDescription(m_description->currentText());
    m_copy.setCurrency(m_currency->currentText());
}

// Gives null for a number that has no button.
QAbstractButton* ItemForm::sectionButton(int page) const {
    return m_sections->button(page);
}

// The working copy holds the section number, so this has an answer before the first page is
// opened.
int ItemForm::currentSection() const {
    return m_copy.currentPage();
}

QString ItemForm::sectionTitle() const {
    return m_title->text();
}

// Storing has to come before the delete, as the page's widgets hold the user's input until then.
// The pointer is cleared so that a second call, for instance from the destructor after done(),
// finds nothing to do.
void ItemForm::closePage() {
    if (!m_page)
        return;
    m_page->store();
    delete m_page;
    m_page = nullptr;
}

// Replaces the open page. A number that is no section returns before anything is touched, so the
// current page stays. The old page is stored before the new one is created, because the new one
// loads from the same working copy. Keyboard focus is left to the callers, which want it in
// different places.
void ItemForm::chooseSection(int page) {
    if (!EditorSections::isSection(page))
        return;
    m_copy.setCurrentPage(page);
    closePage();
    storeHeader(); // the company page shows the header's currency
    followSection(page);
    m_page = EditorPageFactory::create(page, m_context, m_pageArea);
    // A page that keeps its own size is pinned to the top left of the area; the others stretch
    // with the window.
    if (m_page->keepsOwnSize()) {
        m_page->setFixedSize(395, 297);
        m_pageLayout->addWidget(m_page, 0, Qt::AlignLeft | Qt::AlignTop);
    } else {
        m_pageLayout->addWidget(m_page, 1);
    }
    // A child made after its parent is visible stays hidden until it is shown explicitly.
    m_page->show();
    // Needed when the section was not chosen by a click, as on the first show, with the arrow keys
    // or when save() returns to "Home".
    m_sections->button(page)->setChecked(true);
    m_title->setText(EditorSections::title(page));
}

// The header is edited on the "Home" section only; elsewhere it is shown for reference.
void ItemForm::followSection(int page) {
    const bool home = page == EditorSections::kHome;
    setEditEditable(m_fullName, home);
    setEditEditable(m_nickname, home);
    setBoxEnabled(m_description, home);
    // The currency needs the setting as well: with it off, the box shows the contact's currency
    // but stays locked even on "Home".
    setBoxEnabled(m_currency, home && m_settings.useCustomCurrencySymbol);
}

// Only the first show opens a page and takes the snapshot. Later show events, such as after
// minimising, must keep both, or changes made so far would count as the starting state.
void ItemForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    chooseSection(m_copy.currentPage());
    m_asOpened = snapshot(); // as the open page shows it, so a page's own tidying is no change
    // The full name gets the focus on "Home", and also where a page offers no first field of its
    // own.
    if (currentSection() == EditorSections::kHome || !m_page || !m_page->firstField())
        m_fullName->setFocus(Qt::OtherFocusReason);
    else
        m_page->firstField()->setFocus(Qt::OtherFocusReason);
}

// Up and Down move through the section column as through a list, opening each section and keeping
// the keyboard in the column. The buttons carry no Alt letters: the pages' fields use them.
bool ItemForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int step = key->key() == Qt::Key_Down ? 1 : key->key() == Qt::Key_Up ? -1 : 0;
        // The id is -1 for an object that is not one of the group's buttons, and the page >= 0
        // test below then lets the event through.
        const int page = m_sections->id(qobject_cast<QAbstractButton*>(watched));
        if (step != 0 && page >= 0 && key->modifiers() == Qt::NoModifier) {
            // Unlike the Ctrl+Page shortcuts this stops at the ends: Down on page 11 of twelve
            // gives 12, clamped to 11, so next equals page and the page is not rebuilt.
            const int next = std::clamp(page + step, 0, EditorSections::kCount - 1);
            if (next != page) {
                chooseSection(next);
                // Opening a section leaves focus alone, so it is moved to the new button here for
                // the next key press to continue from there.
                m_sections->button(next)->setFocus(Qt::TabFocusReason);
            }
            // The key is consumed even at the ends of the column, so the button's own arrow key
            // handling does not move the focus as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ItemForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept(); // Enter in a single-line field must not close the editor
        return;
    }
    // Escape is handled by the base class, which rejects the dialog and so comes to done() and its
    // question.
    QDialog::keyPressEvent(event);
}

// Each refusal returns before accept(), leaving the dialog open with its contents. The name is
// checked before the lengths, so the question about shortening is not asked for a contact that
// cannot be saved yet.
void ItemForm::save() {
    if (m_fullName->text().isEmpty()) {
        m_messages.notice(MessageKind::Error, missingNameText(), HelpTopics::message("Must have a name.htm"));
        // The name is read-only on the other sections, so "Home" has to be open before the focus
        // is worth moving there.
        if (currentSection() != EditorSections::kHome)
            chooseSection(EditorSections::kHome);
        m_fullName->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!mayShortenOverlongTexts())
        return;
    accept();
}

// Texts longer than their fields hold are shortened on storing: only when the user agrees.
bool ItemForm::mayShortenOverlongTexts() {
    // The open page and the header are written to the copy first, so the check covers what the
    // fields show now. The page stays open, and after a No the user can go on editing.
    if (m_page)
        m_page->store();
    storeHeader();
    const std::vector<ContactWorkCopy::OverlongText> overlong = m_copy.overlongTexts();
    if (overlong.empty())
        return true;
    QString text = QStringLiteral("These texts are longer than their fields hold, so they would be shortened:");
    // The user's own text is filled in last and each line is formatted before it is appended, so a
    // "%1" inside a contact's text is not mistaken for a placeholder.
    for (const ContactWorkCopy::OverlongText& o : overlong)
        text += QStringLiteral("\r\n%1 (%2 bytes): %3")
                    .arg(QLatin1String(o.field.data(), static_cast<qsizetype>(o.field.size())))
                    .arg(o.capacity)
                    .arg(o.text);
    text += QStringLiteral("\r\n\r\nStore them shortened? Choose No to shorten them yourself.");
    return m_messages.askYesNo(MessageKind::Warning, text) == MessageResult::Yes;
}

// Everything the editor holds, as the record would get it; the dates are fixed so that only what
// the user changed tells two snapshots apart.
ContactRecord ItemForm::snapshot() {
    // Taking a snapshot also writes the page and header into the working copy, so it is not a mere
    // reading of the state.
    if (m_page)
        m_page->store();
    storeHeader();
    ContactRecord record;
    m_copy.storeInto(record, StoreMode::Edit, QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    return record;
}

// Escape, Cancel and the window's close throw the changes away only when the user agrees.
bool ItemForm::mayDiscard() {
    // Before the first show there is no snapshot to compare with, and nothing the user could have
    // changed, so closing needs no question.
    if (!m_shownOnce || snapshot() == m_asOpened)
        return true;
    const QString name =
        m_fullName->text().trimmed().isEmpty() ? QStringLiteral("this contact") : m_fullName->text().trimmed();
    return m_messages.askYesNo(MessageKind::Confirmation, QStringLiteral("Discard the changes to %1?").arg(name)) ==
           MessageResult::Yes;
}

void ItemForm::done(int result) {
    // Returning without calling the base class keeps the window open. An accepted result skips the
    // question, as save() has made its checks by then.
    if (result != QDialog::Accepted && !mayDiscard())
        return;
    // This runs after an agreed discard too, so the copy then holds the discarded edits; the
    // caller has to go by the dialog's result before using it.
    closePage();
    storeHeader();
    // Recorded while the window is still up, since QDialog::done() hides it.
    WindowPlacement::store(*this, kPlacementGroup);
    QDialog::done(result);
}
