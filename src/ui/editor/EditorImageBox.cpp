/*
 * Shows the contact's current staged picture with its name, the count and the buttons that act on
 * it. EditorPictureList presents the working copy's image entries as a PictureList, and
 * PictureCommands runs the commands on that list, reached from the buttons through command() and
 * from a click on the picture through eventFilter(). Its changed signal leads back to
 * updateStates(), which sets the texts and the enabled buttons from the cursor. The box keeps no
 * picture state of its own, so that signal has to be connected before the list is handed over.
 */
#include "ui/editor/EditorImageBox.h"

#include "core/contacts/ContactWorkCopy.h"
#include "core/model/ListSlot.h"
#include "core/pictures/PictureCursor.h"
#include "core/pictures/PictureList.h"
#include "ui/pictures/PictureCommands.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

// The working copy's pictures in the staging folder; removed ones are remembered for the close.
class EditorPictureList final : public PictureList {
public:
    EditorPictureList(ContactWorkCopy& copy, QString stagingFolder, QWidget& box)
        : m_copy(copy), m_stagingFolder(std::move(stagingFolder)), m_box(box) {}
    std::vector<ListEntry> entries() const override { return m_copy.entries(ListSlot::Images); }
    void store(const std::vector<ListEntry>& entries) override { m_copy.entries(ListSlot::Images) = entries; }
    void removed(const ListEntry& entry) override { m_copy.removedImages().push_back(entry); }
    QString folder() const override { return m_stagingFolder; }
    // The parent of the staging folder: "/data/stage" gives "/data". The path must come without a
    // trailing slash, since "/data/stage/" would give "/data/stage", the staging folder itself.
    QStringList otherFolders() const override { return {QFileInfo(m_stagingFolder).path()}; }
    // The text of the editor's name field, as typed so far.
    QString contactName() const override {
        // Searched for at each call, so the name is the one typed by then; a window without such a
        // field gives an empty name.
        const auto* name = m_box.window()->findChild<QLineEdit*>(QStringLiteral("fullName"));
        return name ? name->text() : QString();
    }

private:
    // Held by reference: the working copy must outlive the box, which owns this list.
    ContactWorkCopy& m_copy;
    QString m_stagingFolder;
    QWidget& m_box;
};

// The list gets a reference to a box still under construction, which is fine because its
// constructor only keeps it. Members are initialised in their declared order, so m_picture must
// stay declared before m_commands, which is built on it.
EditorImageBox::EditorImageBox(ContactWorkCopy& copy, const QString& stagingFolder, MessagePresenter& messages,
                               bool warnIfDeleting, QWidget* parent)
    : QWidget(parent), m_list(std::make_unique<EditorPictureList>(copy, stagingFolder, *this)),
      m_picture(new QLabel(this)), m_count(new QLabel(this)), m_name(new QLabel(this)),
      m_commands(new PictureCommands(*m_picture, messages, PictureCommands::standardSeams(this), this)) {
    setObjectName(QStringLiteral("editorImageBox"));
    m_picture->setObjectName(QStringLiteral("editorImageArea"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setMinimumSize(128, 128);
    m_picture->setCursor(Qt::PointingHandCursor);
    m_picture->setStyleSheet(QStringLiteral("background: black;"));
    // A QLabel has no clicked signal, so eventFilter() watches for the mouse release.
    m_picture->installEventFilter(this);
    m_count->setObjectName(QStringLiteral("imageCount"));
    m_name->setObjectName(QStringLiteral("imageName"));
    m_name->setAlignment(Qt::AlignCenter);
    m_count->setAlignment(Qt::AlignCenter);
    auto* commands = new QGridLayout;
    m_first = command(QStringLiteral("firstImage"), QStringLiteral("First image"), &PictureCommands::first);
    m_previous = command(QStringLiteral("previousImage"), QStringLiteral("Previous image"), &PictureCommands::previous);
    m_next = command(QStringLiteral("nextImage"), QStringLiteral("Next image"), &PictureCommands::next);
    m_last = command(QStringLiteral("lastImage"), QStringLiteral("Last image"), &PictureCommands::last);
    QToolButton* add = command(QStringLiteral("addImage"), QStringLiteral("Add an image"), &PictureCommands::add);
    m_remove = command(QStringLiteral("removeImage"), QStringLiteral("Remove image"), &PictureCommands::remove);
    m_show = command(QStringLiteral("showImage"), QStringLiteral("Show image in full size viewer"),
                     &PictureCommands::showInViewer);
    const QList<QToolButton*> steps = {m_first, m_previous, m_next, m_last};
    for (int i = 0; i < steps.size(); ++i)
        commands->addWidget(steps[i], 0, i);
    // The grid has four columns, one for each step button; adding and removing take two each, and
    // the viewer button takes all four.
    commands->addWidget(add, 1, 0, 1, 2);
    commands->addWidget(m_remove, 1, 2, 1, 2);
    commands->addWidget(m_show, 2, 0, 1, 4);
    // Only the caption is replaced; the tooltip set by command() keeps the words.
    m_first->setText(QStringLiteral("|<"));
    m_previous->setText(QStringLiteral("<"));
    m_next->setText(QStringLiteral(">"));
    m_last->setText(QStringLiteral(">|"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_picture, 1);
    layout->addWidget(m_name);
    layout->addWidget(m_count);
    layout->addLayout(commands);
    m_commands->setWarnIfDeleting(warnIfDeleting);
    // Connected before setList(), so a change reported while the list is being set already reaches
    // the labels and buttons.
    connect(m_commands, &PictureCommands::changed, this, &EditorImageBox::updateStates);
    m_commands->setList(m_list.get());
}

// Defined here because the header only declares EditorPictureList, and unique_ptr needs the
// complete type to delete it.
EditorImageBox::~EditorImageBox() = default;

// Usable only once m_commands exists, as the click is connected straight to its slot. The button
// belongs to the box, and its tooltip is the text without ampersands.
QToolButton* EditorImageBox::command(const QString& name, const QString& text, void (PictureCommands::*slot)()) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(QString(text).remove(u'&'));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(button, &QToolButton::clicked, m_commands, slot);
    return button;
}

void EditorImageBox::updateStates() {
    const PictureCursor& cursor = m_commands->cursor();
    m_count->setText(PictureCursor::editorCountText(cursor.count()));
    m_name->setText(m_commands->currentName());
    m_first->setEnabled(cursor.mayGoBack());
    m_previous->setEnabled(cursor.mayGoBack());
    m_next->setEnabled(cursor.mayGoOn());
    m_last->setEnabled(cursor.mayGoOn());
    m_remove->setEnabled(cursor.mayRemoveOrShow());
    m_show->setEnabled(cursor.mayRemoveOrShow());
}

bool EditorImageBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_picture && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        m_commands->showInViewer();
    // The release is passed on after opening the viewer, so the label still gets its own mouse
    // handling.
    return QWidget::eventFilter(watched, event);
}
