/*
 * Runs one page of the contact editor over a list of addresses, showing one entry at a time in a
 * label box, six text lines and a country box. The constructor loads the list for its kind from
 * the work copy into the page state, and from then on the state decides the position in the list
 * and what may be done with it. Each change in a field sends all eight texts to the state; adding,
 * deleting and paging change the state first, then refill the fields and the buttons from it.
 * store() writes the result back to the work copy.
 */
#include "ui/editor/AddressForm.h"
#include "ui/common/StoredLengthValidator.h"

#include "core/contacts/ContactWorkCopy.h"
#include "core/editor/EditorChoices.h"
#include "core/settings/SettingsStore.h"
#include "core/shell/HelpTopics.h"
#include "ui/common/MessagePresenter.h"
#include "ui/editor/ChoiceBox.h"
#include "ui/editor/MultiEdit.h"
#include "ui/resources/Icons.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QToolBar>

namespace {

ListSlot slotOf(AddressForm::Kind kind) {
    return kind == AddressForm::Kind::Home ? ListSlot::Home : ListSlot::Work;
}

const QStringList& fixedLabels(AddressForm::Kind kind) {
    return kind == AddressForm::Kind::Home ? EditorChoices::homeAddressLabels() : EditorChoices::workAddressLabels();
}

// Field positions in AddressPageState::Texts.
constexpr int kLabelField = 0;
constexpr int kFirstLineField = 1;
constexpr int kCountryField = 7;

} // namespace

AddressForm::AddressForm(Kind kind, EditorPageContext& context, QWidget* parent)
    : EditorPage(context, parent), m_kind(kind), m_state(context.copy.entries(slotOf(kind)), fixedLabels(kind)) {
    setObjectName(kind == Kind::Home ? QStringLiteral("HomeAddressForm") : QStringLiteral("WorkAddressForm"));
    resize(395, 297);

    auto* heading = new QLabel(kind == Kind::Home ? QStringLiteral("Home Address") : QStringLiteral("Work Address"));
    heading->setObjectName(QStringLiteral("Heading"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.25);
    heading->setFont(headingFont);

    m_label = new ChoiceBox(m_state.labelChoices());
    m_label->setObjectName(QStringLiteral("RzComboBox2"));
    m_country = new ChoiceBox(EditorChoices::countries());
    m_country->setObjectName(QStringLiteral("RzComboBox3"));
    const QString lineNames[] = {QStringLiteral("RzMultiEdit9"),  QStringLiteral("RzMultiEdit10"),
                                 QStringLiteral("RzMultiEdit16"), QStringLiteral("RzMultiEdit4"),
                                 QStringLiteral("RzMultiEdit6"),  QStringLiteral("RzMultiEdit7")};
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        m_lines[i] = new MultiEdit(InputType::Text);
        m_lines[i]->setObjectName(lineNames[i]);
        m_lines[i]->setMessages(context.messages);
        m_lines[i]->setDisplayColor(palette().color(QPalette::Button));
        m_lines[i]->setValidator(
            new StoredLengthValidator(Layouts::addressEntry.field(AddressPageState::fieldNames()[i + 1]).capacity(),
                                      m_lines[i])); // after LabelName
    }

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setVerticalSpacing(5);
    grid->addWidget(heading, 0, 0, 1, 3);
    int row = 1;
    // Puts a field in the next grid row; the caption's & letter moves the focus to the field
    // through the buddy. An empty caption leaves the first column blank, as for the second and
    // third street lines.
    auto addRow = [&](const QString& caption, QWidget* field, int span = 2) {
        if (!caption.isEmpty()) {
            auto* label = new QLabel(caption);
            label->setBuddy(field);
            grid->addWidget(label, row, 0);
        }
        grid->addWidget(field, row, 1, 1, span);
        ++row;
    };
    addRow(QStringLiteral("&Label name"), m_label, 1);
    // The label box spans one column so that the toolbar fits beside it. The row is given as 1
    // because addRow has already moved row on to 2.
    grid->addWidget(buildToolbar(), 1, 2);
    addRow(QStringLiteral("S&treet"), m_lines[0]);
    addRow(QString(), m_lines[1]);
    addRow(QString(), m_lines[2]);
    addRow(QStringLiteral("Cit&y"), m_lines[3]);
    addRow(QStringLiteral("State/&Province"), m_lines[4]);
    addRow(QStringLiteral("&Zip/Postal code"), m_lines[5]);
    addRow(QStringLiteral("Cou&ntry"), m_country);
    // After eight fields row is 9, an empty row that takes the spare height and keeps the fields
    // together at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    // Tab runs down the form in the order the fields are read.
    QWidget* previous = m_label;
    for (MultiEdit* line : m_lines) {
        setTabOrder(previous, line);
        previous = line;
    }
    setTabOrder(previous, m_country);

    connect(m_label, &QComboBox::editTextChanged, this, &AddressForm::fieldChanged);
    connect(m_country, &QComboBox::editTextChanged, this, &AddressForm::fieldChanged);
    for (MultiEdit* line : m_lines)
        connect(line, &QLineEdit::textChanged, this, &AddressForm::fieldChanged);

    // The fields are already connected here, so m_filling has to keep this first filling from
    // coming back as edits.
    showCurrent();
    updateStates();
}

QWidget* AddressForm::buildToolbar() {
    auto* toolbar = new QToolBar;
    toolbar->setObjectName(QStringLiteral("AddressToolbar"));
    toolbar->setIconSize(QSize(16, 16));
    // The page's own keys: Alt with the keys of inserting, deleting and paging, clear of the window's
    // Alt+letter accelerators and of the keys the fields use. They work from anywhere in the editor
    // (the header too), which shows one page at a time.
    auto command = [&](const char* name, const QString& caption, const QString& hint, int image,
                       const QKeySequence& keys) {
        auto* action = new QAction(Icons::listImage(image), caption, this);
        action->setObjectName(QLatin1String(name));
        action->setToolTip(hint);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // The action goes on the page as well as on the toolbar. The Home and Work pages use the
        // same keys, and Qt matches a window shortcut only through a visible widget, so the page
        // on screen answers.
        addAction(action);
        toolbar->addAction(action);
        return action;
    };
    m_add = command("AddAddress", QStringLiteral("Add"), QStringLiteral("Add a new address"), 48,
                    QKeySequence(Qt::ALT | Qt::Key_Insert));
    m_delete = command("DeleteAddress", QStringLiteral("Delete"), QStringLiteral("Delete selected address"), 49,
                       QKeySequence(Qt::ALT | Qt::Key_Delete));
    toolbar->addSeparator();
    m_previous = command("PreviousAddress", QStringLiteral("previous"), QStringLiteral("Previous address"), 44,
                         QKeySequence(Qt::ALT | Qt::Key_PageUp));
    m_next = command("NextAddress", QStringLiteral("next"), QStringLiteral("Next address"), 43,
                     QKeySequence(Qt::ALT | Qt::Key_PageDown));
    connect(m_add, &QAction::triggered, this, &AddressForm::addAddress);
    connect(m_delete, &QAction::triggered, this, &AddressForm::deleteAddress);
    connect(m_previous, &QAction::triggered, this, [this] { step(false); });
    connect(m_next, &QAction::triggered, this, [this] { step(true); });
    return toolbar;
}

QWidget* AddressForm::firstField() {
    return m_label;
}

void AddressForm::store() {
    context().copy.entries(slotOf(m_kind)) = m_state.result();
}

void AddressForm::addAddress() {
    if (!m_state.canAdd())
        return;
    m_state.add();
    // New labels join the end of the choices; the box already lists the others. The fields still
    // show the previous address, which must not be stored into the new one.
    m_filling = true;
    // Only the labels past the box's count are added: with 5 items in the box and 6 choices, just
    // index 5.
    for (qsizetype i = m_label->count(); i < m_state.labelChoices().size(); ++i)
        m_label->addItem(m_state.labelChoices()[i]);
    m_filling = false;
    showCurrent();
    updateStates();
}

void AddressForm::deleteAddress() {
    if (!m_state.hasCurrent() || !m_state.canDelete())
        return;
    const QString question = m_kind == Kind::Home
                                 ? QStringLiteral("Are you sure you want to remove the selected home address?")
                                 : QStringLiteral("Are you sure you want to remove the selected Work address?");
    // With the warning turned off the question is skipped; with it on, any answer but Yes keeps
    // the address.
    if (context().settings.warnIfDeleting &&
        context().messages.askYesNo(MessageKind::Warning, question, HelpTopics::deleting()) != MessageResult::Yes)
        return;
    m_state.deleteCurrent();
    showCurrent();
    updateStates();
}

// Nothing has to be saved before moving, since fieldChanged() has passed each edit to the state as
// it was typed.
void AddressForm::step(bool forward) {
    if (forward)
        m_state.next();
    else
        m_state.previous();
    showCurrent();
    updateStates();
}

// showCurrent() sets the fields one after another, and each may signal a change. Without the flag
// the first signal would store the new address's label together with the previous address's street
// and city.
void AddressForm::fieldChanged() {
    if (!m_filling)
        m_state.setCurrentTexts(fieldTexts());
}

AddressPageState::Texts AddressForm::fieldTexts() const {
    AddressPageState::Texts texts;
    texts[kLabelField] = m_label->text();
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        texts[kFirstLineField + i] = m_lines[i]->text();
    texts[kCountryField] = m_country->text();
    return texts;
}

void AddressForm::showCurrent() {
    if (!m_state.hasCurrent())
        return;
    const AddressPageState::Texts texts = m_state.currentTexts();
    m_filling = true;
    m_label->setText(texts[kLabelField]);
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        m_lines[i]->setText(texts[kFirstLineField + i]);
    m_country->setText(texts[kCountryField]);
    m_filling = false;
}

// Has to follow each change of the state's position or list. Disabling an action also turns off
// its shortcut, so Alt+Delete does nothing when the state refuses a deletion.
void AddressForm::updateStates() {
    m_add->setEnabled(m_state.canAdd());
    m_delete->setEnabled(m_state.canDelete());
    m_previous->setEnabled(m_state.canGoPrevious());
    m_next->setEnabled(m_state.canGoNext());
    // Without an address there is nothing to edit: the fields only show that.
    const bool editable = m_state.hasCurrent();
    m_label->setEnabled(editable);
    m_country->setEnabled(editable);
    for (MultiEdit* line : m_lines)
        line->setDisplayOnly(!editable);
}
