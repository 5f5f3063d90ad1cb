/*
 * Edits the contact's notes as rich text, with a toolbar, a colour bar and a context menu. Control
 * runs both ways: buttons and boxes build a small format change and pass it to applyCharFormat(),
 * while caret and format signals call followTextStyle() and followParagraph() to make the controls
 * show the text at the caret. m_following marks the first of these updates so that they are not
 * taken for user choices. load() clears the document's modified flag, and store() relies on that
 * flag to decide whether the notes are written back. Notes that cannot be read lock the whole
 * page.
 */
#include "ui/editor/GeneralNotesForm.h"

#include "core/card/NotesDocument.h"
#include "core/contacts/ContactWorkCopy.h"
#include "core/log/LogCategories.h"
#include "ui/editor/notes/ColourBar.h"
#include "ui/editor/notes/NotesToolIcons.h"
#include "ui/resources/Icons.h"

#include <QAbstractItemView>
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The look of new notes and of text without a font of its own.
const QString kDefaultFontName = QStringLiteral("Verdana");
constexpr int kDefaultFontSize = 10;

// Only suggestions: the box is editable, so other sizes can be typed.
const QStringList kSizeChoices = {QStringLiteral("8"),  QStringLiteral("10"), QStringLiteral("12"),
                                  QStringLiteral("14"), QStringLiteral("18"), QStringLiteral("24"),
                                  QStringLiteral("36")};

struct AlignmentButton {
    const char* name;
    const char* hint;
    QKeySequence shortcut;
};

// The order must stay that of NotesFormat::Alignment, because buildToolBar() and followParagraph()
// turn an index into that type by a cast.
const AlignmentButton kAlignmentButtons[] = {
    {"left", "Left", QKeySequence(Qt::CTRL | Qt::Key_L)},
    {"centre", "Centre", QKeySequence(Qt::CTRL | Qt::Key_E)},
    {"right", "Right", QKeySequence(Qt::CTRL | Qt::Key_R)},
    {"full", "Full justify", QKeySequence(Qt::CTRL | Qt::Key_J)},
};

// The dialog returns an invalid colour when it is cancelled; that becomes an empty optional, which
// the callers take as no change.
std::optional<QColor> askColour(const QColor& current, QWidget* parent) {
    const QColor chosen = QColorDialog::getColor(current, parent);
    return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
}

// Text brought in with a pixel size has no point size to show.
QString sizeText(const QFont& font) {
    // Up to four significant digits without trailing zeros: 10 gives "10" and 11.25 gives "11.25".
    // A font set in pixels reports -1 here and leaves the size box empty.
    return font.pointSizeF() > 0 ? QString::number(font.pointSizeF(), 'g', 4) : QString();
}

} // namespace

// The colour question is held in a member, so both colour commands go through the same replaceable
// function.
GeneralNotesForm::GeneralNotesForm(EditorPageContext& context, QWidget* parent)
    : EditorPage(context, parent), m_chooseColour(askColour) {
    setObjectName(QStringLiteral("GeneralNotesForm"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    // Made before the toolbar and the menu although it sits below the toolbar: the tab order
    // starts from it and the menu actions call it.
    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("rv"));
    m_text->setAcceptRichText(true);
    // Tab leads on to the toolbar and the editor's buttons, as everywhere else in the window.
    m_text->setTabChangesFocus(true);
    // The widget's font is the document's default: the font of new notes and of unformatted text.
    m_text->setFont(QFont(kDefaultFontName, kDefaultFontSize));

    buildToolBar(layout);
    layout->addWidget(m_text, 1);
    m_colourBar = new ColourBar(this);
    layout->addWidget(m_colourBar);
    buildMenu();

    connect(m_text, &QTextEdit::currentCharFormatChanged, this, &GeneralNotesForm::followTextStyle);
    connect(m_text, &QTextEdit::cursorPositionChanged, this, &GeneralNotesForm::followParagraph);
    // Formatting without a caret move (undo, for one) can change the paragraph's alignment too.
    connect(m_text->document(), &QTextDocument::contentsChanged, this, &GeneralNotesForm::followParagraph);
    connect(m_colourBar, &ColourBar::textColourChosen, this, [this](const QColor& colour) {
        QTextCharFormat change;
        change.setForeground(colour);
        applyCharFormat(change);
    });
    connect(m_colourBar, &ColourBar::highlightChosen, this, [this](const QColor& colour) {
        QTextCharFormat change;
        change.setBackground(colour);
        applyCharFormat(change);
    });
    connect(m_colourBar, &ColourBar::highlightRemoved, this, &GeneralNotesForm::removeHighlight);

    // Comes last, because it needs the document and sets or disables controls made by all the
    // steps above.
    load();
}

void GeneralNotesForm::buildToolBar(QLayout* layout) {
    auto* bar = m_toolBar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("notesToolBar"));
    bar->setIconSize(QSize(16, 16));
    layout->addWidget(bar);

    m_fontBox = new QFontComboBox(bar);
    m_fontBox->setObjectName(QStringLiteral("fontName"));
    m_fontBox->setToolTip(QStringLiteral("Font"));
    m_fontBox->setInsertPolicy(QComboBox::NoInsert);
    m_fontBox->setMaxVisibleItems(16);
    m_fontBox->view()->setMinimumWidth(200);
    // Narrow enough for the whole toolbar to fit the editor's smallest width; the list drops wider.
    m_fontBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_fontBox->setMinimumContentsLength(6);
    // activated is sent for a user's choice only, so setCurrentFont() in followTextStyle() does
    // not come back here as a change.
    connect(m_fontBox, &QComboBox::activated, this, [this] { applyFontName(m_fontBox->currentFont().family()); });
    bar->addWidget(m_fontBox);

    m_sizeBox = new QComboBox(bar);
    m_sizeBox->setObjectName(QStringLiteral("fontSize"));
    m_sizeBox->setToolTip(QStringLiteral("Font size"));
    m_sizeBox->setEditable(true);
    m_sizeBox->setInsertPolicy(QComboBox::NoInsert);
    // A typed number is taken as it is, never completed to one of the choices.
    m_sizeBox->setCompleter(nullptr);
    m_sizeBox->addItems(kSizeChoices);
    m_sizeBox->setMinimumContentsLength(2);
    m_sizeBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(m_sizeBox, &QComboBox::activated, this, [this](int index) { applySizeText(m_sizeBox->itemText(index)); });
    // editingFinished comes both on Enter and when the focus leaves. The modified flag tells
    // typing from mere passing through, as text set by the program clears it.
    connect(m_sizeBox->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        QLineEdit* edit = m_sizeBox->lineEdit();
        if (!edit->isModified())
            return; // leaving the box without typing changes nothing
        // Cleared first, because moving the focus to the text below sends editingFinished once
        // more, which must then do nothing.
        edit->setModified(false);
        applySizeText(edit->text());
        if (edit->hasFocus()) // Enter, rather than leaving the box: back to the text
            m_text->setFocus();
    });
    bar->addWidget(m_sizeBox);
    bar->addSeparator();

    // Makes a checkable style button whose handler fills an empty format with one property only,
    // so merging it leaves the text's other properties alone. For example, Bold on sets the weight
    // and keeps colour and size.
    const auto addStyle = [&](const char* name, const QString& text, QKeySequence::StandardKey key,
                              const std::function<void(QTextCharFormat&, bool)>& set) {
        auto* action = bar->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setIconText(text.left(1)); // the button shows the letter in its own style
        action->setCheckable(true);
        action->setShortcut(key);
        // The action fires while the focus is anywhere inside the widget it was added to. It is
        // added to the page below as well as to the toolbar, so the shortcut also works from the
        // text, and load() finds it among the page's actions.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setToolTip(QStringLiteral("%1 (%2)").arg(text, action->shortcut().toString(QKeySequence::NativeText)));
        addAction(action);
        // triggered follows user action only, unlike toggled, so setChecked() in followTextStyle()
        // does not format any text. The setter is captured by value because the handler runs long
        // after the caller's function object is gone.
        connect(action, &QAction::triggered, this, [this, set](bool checked) {
            QTextCharFormat change;
            set(change, checked);
            applyCharFormat(change);
        });
        return action;
    };
    m_bold = addStyle("bold", QStringLiteral("Bold"), QKeySequence::Bold,
                      [](QTextCharFormat& f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
    m_italic = addStyle("italic", QStringLiteral("Italic"), QKeySequence::Italic,
                        [](QTextCharFormat& f, bool on) { f.setFontItalic(on); });
    m_underline = addStyle("underline", QStringLiteral("Underline"), QKeySequence::Underline,
                           [](QTextCharFormat& f, bool on) { f.setFontUnderline(on); });
    bar->addSeparator();

    m_textColour = bar->addAction(NotesToolIcons::textColour(Qt::black), QStringLiteral("Font colour"));
    m_textColour->setObjectName(QStringLiteral("fontColour"));
    connect(m_textColour, &QAction::triggered, this, &GeneralNotesForm::chooseTextColour);
    m_background = bar->addAction(NotesToolIcons::background(QColor()), QStringLiteral("background colour"));
    m_background->setObjectName(QStringLiteral("backgroundColour"));
    connect(m_background, &QAction::triggered, this, &GeneralNotesForm::chooseBackground);
    bar->addSeparator();

    // The index picks the button's texts, its alignment and its slot in m_alignments alike, so the
    // three must keep the same order and the table must have an entry for each slot.
    for (std::size_t i = 0; i < m_alignments.size(); ++i) {
        const AlignmentButton& button = kAlignmentButtons[i];
        const auto alignment = static_cast<NotesFormat::Alignment>(i);
        auto* action =
            bar->addAction(NotesToolIcons::alignment(NotesFormat::toQt(alignment)), QString::fromLatin1(button.hint));
        action->setObjectName(QString::fromLatin1(button.name));
        action->setCheckable(true);
        action->setShortcut(button.shortcut);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setToolTip(
            QStringLiteral("%1 (%2)").arg(action->text(), button.shortcut.toString(QKeySequence::NativeText)));
        addAction(action);
        connect(action, &QAction::triggered, this, [this, alignment] { applyAlignment(alignment); });
        m_alignments[i] = action;
    }

    // Every control can be reached with Tab.
    QWidget* previous = m_text;
    // Walks the controls in toolbar order, starting from the text, and chains each to the one
    // before. The font and size boxes appear here too, as the toolbar wraps them in actions;
    // separators are left out.
    for (QAction* action : bar->actions()) {
        QWidget* widget = bar->widgetForAction(action);
        if (!widget || action->isSeparator())
            continue;
        if (action == m_bold || action == m_italic || action == m_underline) {
            QFont font = widget->font();
            // Just one of the three is true for each button, so the letter B is bold but not
            // italic or underlined.
            font.setBold(action == m_bold);
            font.setItalic(action == m_italic);
            font.setUnderline(action == m_underline);
            widget->setFont(font);
        }
        // A toolbar makes its buttons without keyboard focus, so Tab would pass over them without
        // this.
        if (qobject_cast<QToolButton*>(widget))
            widget->setFocusPolicy(Qt::TabFocus);
        setTabOrder(previous, widget);
        previous = widget;
    }
}

void GeneralNotesForm::buildMenu() {
    m_menu = new QMenu(this);
    QAction* cut = m_menu->addAction(Icons::icon(Icons::Name::Cut), QStringLiteral("Cut"), m_text, &QTextEdit::cut);
    cut->setShortcut(QKeySequence::Cut);
    QAction* copy = m_menu->addAction(Icons::icon(Icons::Name::Copy), QStringLiteral("Copy"), m_text, &QTextEdit::copy);
    copy->setShortcut(QKeySequence::Copy);
    QAction* paste =
        m_menu->addAction(Icons::icon(Icons::Name::Paste), QStringLiteral("Paste"), m_text, &QTextEdit::paste);
    paste->setShortcut(QKeySequence::Paste);
    m_menu->addSeparator();
    // textCursor() returns a copy, but removing its selection edits the shared document, so the
    // copy need not be set back.
    QAction* remove =
        m_menu->addAction(QStringLiteral("Delete"), this, [this] { m_text->textCursor().removeSelectedText(); });
    remove->setShortcut(QKeySequence::Delete);
    m_menu->addSeparator();
    QAction* selectAll = m_menu->addAction(QStringLiteral("Select all"), this, [this] {
        m_text->selectAll();
        m_text->viewport()->update();
    });
    selectAll->setShortcut(QKeySequence::SelectAll);

    // The keys are shown in the menu only: the text handles them itself.
    m_text->setContextMenuPolicy(Qt::CustomContextMenu);
    // The entries are set each time the menu opens: copying needs a selection only, while cutting
    // and deleting also need editable text, so locked notes allow neither. The action pointers are
    // captured by value and stay valid because m_menu owns them.
    connect(m_text, &QWidget::customContextMenuRequested, this, [=, this](const QPoint& at) {
        const bool selected = m_text->textCursor().hasSelection();
        const bool editable = !m_text->isReadOnly();
        cut->setEnabled(selected && editable);
        copy->setEnabled(selected);
        paste->setEnabled(editable && m_text->canPaste());
        remove->setEnabled(selected && editable);
        // For a scrolling widget such as QTextEdit the position is given in viewport coordinates,
        // so it is mapped from the viewport.
        m_menu->popup(m_text->viewport()->mapToGlobal(at));
    });
}

void GeneralNotesForm::load() {
    const QByteArray& notes = context().copy.notes();
    const NotesDocument::LoadResult loaded = NotesDocument::load(notes, *m_text->document());
    // Both statuses mean the document does not hold the contact's notes; store() checks this flag
    // and then leaves the stored bytes alone.
    m_unreadable =
        loaded.status == NotesDocument::LoadStatus::Foreign || loaded.status == NotesDocument::LoadStatus::Damaged;
    if (m_unreadable) {
        // Typing over notes that could not be read would lose them: they stay as they are.
        qCWarning(lcUi) << "notes page:" << loaded.message;
        m_text->setReadOnly(true);
        m_text->setPlaceholderText(
            QStringLiteral("These notes cannot be shown here (%1); they are kept as they are.").arg(loaded.message));
        // Disabling the toolbar alone is not enough, as the style and alignment actions also
        // belong to the page and their shortcuts would still work.
        for (QAction* action : actions())
            action->setEnabled(false);
        m_toolBar->setEnabled(false);
        m_colourBar->setEnabled(false);
    }
    m_background->setIcon(NotesToolIcons::background(NotesDocument::background(*m_text->document())));
    // Filling the document is not a user's edit. Without this, store() could rewrite notes that
    // nobody touched.
    m_text->document()->setModified(false);

    // Called directly, since loading need not change the current format or move the caret, and
    // then no signal would set the controls.
    followTextStyle(m_text->currentCharFormat());
    followParagraph();
}

void GeneralNotesForm::store() {
    QByteArray& notes = context().copy.notes();
    // Notes the user did not touch go back byte for byte; a contact without notes gets an empty
    // document, so it has notes from now on.
    if (m_unreadable || (!notes.isEmpty() && !m_text->document()->isModified()))
        return;
    // notes refers to the working copy's own bytes, so this assignment is what stores the page.
    notes = NotesDocument::save(*m_text->document());
}

QWidget* GeneralNotesForm::firstField() {
    return m_text;
}

// Shows the style at the caret without changing the text: while m_following is set, the apply
// methods that could be reached from these controls return at once. Properties the format does not
// set are taken from the document's default font, so bold text with no family or size of its own
// still shows both.
void GeneralNotesForm::followTextStyle(const QTextCharFormat& format) {
    m_following = true;
    const QFont font = format.font().resolve(m_text->document()->defaultFont());
    m_fontBox->setCurrentFont(font);
    // A font that is not installed still shows by its own name; the text is drawn in a substitute.
    m_fontBox->setEditText(font.family());
    m_sizeBox->setEditText(sizeText(font));
    m_bold->setChecked(font.bold());
    m_italic->setChecked(font.italic());
    m_underline->setChecked(font.underline());
    m_following = false;
}

// Checks the button that matches the caret's paragraph and unchecks the rest; the actions are in
// no exclusive group, so this loop is what keeps them apart.
void GeneralNotesForm::followParagraph() {
    const NotesFormat::Alignment current = NotesFormat::alignmentOf(m_text->textCursor().blockFormat().alignment());
    for (std::size_t i = 0; i < m_alignments.size(); ++i)
        m_alignments[i]->setChecked(static_cast<NotesFormat::Alignment>(i) == current);
}

// The common way for font, size, style and colour changes. With a selection the change is merged
// into the selected text; without one it applies to what is typed next.
void GeneralNotesForm::applyCharFormat(const QTextCharFormat& change) {
    if (m_following)
        return;
    // Qt keeps one copy of each distinct format, so identical styles are shared, not repeated.
    m_text->mergeCurrentCharFormat(change);
}

void GeneralNotesForm::applyFontName(const QString& name) {
    QTextCharFormat change;
    change.setFontFamilies(QStringList{name});
    applyCharFormat(change);
}

void GeneralNotesForm::applySizeText(const QString& text) {
    if (m_following)
        return;
    const int size = NotesFormat::fontSize(text);
    // Shows the size that is really applied, which may differ from what was typed.
    m_sizeBox->setEditText(QString::number(size));
    QTextCharFormat change;
    change.setFontPointSize(size);
    applyCharFormat(change);
}

void GeneralNotesForm::applyAlignment(NotesFormat::Alignment alignment) {
    if (!m_following)
        m_text->setAlignment(NotesFormat::toQt(alignment));
    // Clicking the button of the alignment already in force unchecks it, although the paragraph
    // stays the same and may send no signal. This call checks it again.
    followParagraph();
}

// Merging a format without a background would leave the old highlight in place, so it is cleared
// through a cursor instead.
void GeneralNotesForm::removeHighlight() {
    if (m_following)
        return;
    QTextCursor cursor = m_text->textCursor();
    NotesFormat::clearHighlight(cursor);
    // The cursor is a copy, so it is set back for the editor to take over its state.
    m_text->setTextCursor(cursor);
}

void GeneralNotesForm::chooseTextColour() {
    const QBrush brush = m_text->currentCharFormat().foreground();
    // Text without a colour of its own is drawn in the palette's text colour, so the dialog starts
    // from that.
    const QColor current = brush.style() == Qt::NoBrush ? m_text->palette().color(QPalette::Text) : brush.color();
    if (const std::optional<QColor> chosen = m_chooseColour(current, this)) {
        QTextCharFormat change;
        change.setForeground(*chosen);
        applyCharFormat(change);
        // The icon keeps the last colour chosen with this button; moving the caret does not change
        // it.
        m_textColour->setIcon(NotesToolIcons::textColour(*chosen));
    }
}

void GeneralNotesForm::chooseBackground() {
    QTextDocument& document = *m_text->document();
    const QColor current = NotesDocument::background(document);
    // A document without a background has an invalid colour, and the dialog then starts from
    // white. Cancelling leaves both document and icon as they were.
    const std::optional<QColor> chosen = m_chooseColour(current.isValid() ? current : QColor(Qt::white), this);
    if (!chosen)
        return;
    NotesDocument::setBackground(document, *chosen);
    // A frame format change does not count as an edit of the text; the background is one all the same.
    document.setModified(true);
    m_background->setIcon(NotesToolIcons::background(*chosen));
}
