/*
 * Shows a contact's pictures one at a time in a zoomable view beside a strip of thumbnails. The
 * strip's current row drives it: a click, key or step button changes that row, then
 * stripRowFocused opens the file and updateStates refreshes the position text and step actions.
 * The constructor's build order matters, because later parts use widgets and actions made by
 * earlier ones. Zooming goes through the scale of ZoomView, and m_fitMode decides how a newly
 * opened picture starts. Placement, fit mode and save folder are read at construction and written
 * back by done.
 */
#include "ui/pictures/ImageViewerForm.h"

#include "core/contacts/PictureStaging.h"
#include "core/pictures/PictureCopy.h"
#include "core/pictures/PictureFile.h"
#include "core/pictures/Thumbnails.h"
#include "core/pictures/ViewerZoom.h"
#include "core/settings/SettingsFile.h"
#include "ui/common/MessagePresenter.h"
#include "ui/common/WaitCursor.h"
#include "ui/pictures/ThumbnailStripDelegate.h"
#include "ui/pictures/ZoomView.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kGroup = QStringLiteral("ABImageViewer");
// Menu order, largest first. The zoom actions divide by 100, so 75 becomes a scale of 0.75.
const int kPercentages[] = {500, 400, 300, 200, 100, 75, 50, 25, 10};

// Makes the thumbnail file when it does not exist yet, then reads it. A null image means that none
// could be made or read, and fillStrip tests for that.
QImage thumbnailFor(const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(PictureStaging::thumbnailName(name));
    if (!QFileInfo::exists(path) && Thumbnails::make(folder, name, nullptr).isEmpty())
        return {};
    return PictureFile::read(path).image;
}

} // namespace

ImageViewerForm::ImageViewerForm(ViewerSource source, QWidget* parent)
    : QDialog(parent), m_source(std::move(source)), m_view(new ZoomView(this)) {
    setObjectName(QStringLiteral("AB_ImageViewForm"));
    setWindowTitle(QStringLiteral("Quorvin - Image Viewer"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    resize(820, 620);
    auto* centre = new QVBoxLayout;
    centre->addWidget(buildHeader());
    centre->addWidget(m_view, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(centre, 1);
    body->addWidget(buildStrip());
    // The layout must exist before buildActions, which hangs the menu bar on it and inserts the
    // toolbar at its top. The strip panel is already built by then, since the thumbnails action
    // connects to it.
    auto* layout = new QVBoxLayout(this);
    buildActions();
    layout->addLayout(body, 1);
    // Comes after buildActions because the buttons are made from m_back and m_onward.
    layout->addWidget(buildButtons());
    // Needs the Fit and 100% actions, as setFitMode checks and unchecks them.
    readSettings();
    fillStrip();
    updateStates();
}

QWidget* ImageViewerForm::buildHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(QStringLiteral("Contact Name"), header);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    row->addWidget(caption);
    auto* name = new QLabel(m_source.contactName, header);
    name->setObjectName(QStringLiteral("contactName"));
    row->addWidget(name, 1);
    m_position = new QLabel(QStringLiteral("Image 1 of 1"), header);
    m_position->setObjectName(QStringLiteral("position"));
    row->addWidget(m_position);
    return header;
}

QWidget* ImageViewerForm::buildStrip() {
    m_stripPanel = new QWidget(this);
    auto* column = new QVBoxLayout(m_stripPanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(QStringLiteral("Images"), m_stripPanel));
    m_strip = new QListWidget(m_stripPanel);
    m_strip->setObjectName(QStringLiteral("thumbnailStrip"));
    m_strip->setItemDelegate(new ThumbnailStripDelegate(m_strip));
    m_strip->setFixedWidth(160);
    column->addWidget(m_strip, 1);
    // Clicks, keys and stepTo all arrive through this signal, so opening a picture has a single
    // route.
    connect(m_strip, &QListWidget::currentRowChanged, this, &ImageViewerForm::stripRowFocused);
    return m_stripPanel;
}

QWidget* ImageViewerForm::buildButtons() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // The joined lists give the order First, Previous, Last, Next. A tool button takes its caption
    // from the action's icon text, which buildActions has set to the short form.
    for (QAction* action : m_back + m_onward) {
        auto* button = new QToolButton(bar);
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        row->addWidget(button);
    }
    row->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("&Close"), bar);
    // Push buttons in a dialog are auto-default, so without this Enter pressed in the strip could
    // close the viewer.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(close);
    return bar;
}

void ImageViewerForm::buildActions() {
    auto* menus = new QMenuBar(this);
    layout()->setMenuBar(menus);
    QMenu* file = menus->addMenu(QStringLiteral("&File"));
    // rowOf is called when the action triggers, not when it is made, so Previous and Next start
    // from the row current at that moment. It may return a row outside the strip, such as -1 for
    // Previous on row 0; stepTo ignores those.
    auto step = [this, file](const QString& text, QKeySequence key, auto rowOf) {
        QAction* action = file->addAction(text);
        action->setShortcut(key);
        addAction(action);
        connect(action, &QAction::triggered, this, [this, rowOf] { stepTo(rowOf()); });
        return action;
    };
    m_back << step(QStringLiteral("Go to &First image"), Qt::Key_Home, [] { return 0; })
           << step(QStringLiteral("Go to &Previous image"), Qt::Key_Left, [this] { return m_strip->currentRow() - 1; });
    m_onward << step(QStringLiteral("Go to &Last image"), Qt::Key_End, [this] { return m_strip->count() - 1; })
             << step(QStringLiteral("Go to &Next image"), Qt::Key_Right, [this] { return m_strip->currentRow() + 1; });
    const QStringList buttonTexts = {QStringLiteral("First image"), QStringLiteral("Previous image"),
                                     QStringLiteral("Last image"), QStringLiteral("Next image")};
    file->addSeparator();
    QAction* save = file->addAction(QStringLiteral("Save image &as..."), this, &ImageViewerForm::saveAs);
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addAction(save);
    file->addAction(QStringLiteral("E&xit"), this, &QDialog::accept);

    QMenu* view = menus->addMenu(QStringLiteral("&View"));
    QAction* thumbnails = view->addAction(QStringLiteral("Show &thumbnails"));
    thumbnails->setCheckable(true);
    thumbnails->setChecked(true);
    // Connected after setChecked, so setting the initial tick does not touch the panel.
    connect(thumbnails, &QAction::toggled, m_stripPanel, &QWidget::setVisible);
    view->addAction(QStringLiteral("&Fit image to window"), this, [this] { setFitMode(true); });
    view->addAction(QStringLiteral("&Original size"), this, &ImageViewerForm::originalSize);
    QMenu* zoomTo = view->addMenu(QStringLiteral("&Zoom to..."));
    for (int percent : kPercentages)
        zoomTo->addAction(QStringLiteral("%1%").arg(percent), this,
                          [this, percent] { m_view->setScale(percent / 100.0); });

    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* saveButton = tools->addAction(QStringLiteral("Save as"), this, &ImageViewerForm::saveAs);
    saveButton->setToolTip(QStringLiteral("Save as..."));
    QAction* in = tools->addAction(QStringLiteral("In"), this,
                                   [this] { m_view->setScale(ViewerZoom::zoomedIn(m_view->scale())); });
    in->setToolTip(QStringLiteral("Zoom in"));
    // On many keyboards plus is the shifted equals key, so the unshifted key zooms in as well.
    in->setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)});
    QAction* out = tools->addAction(QStringLiteral("Out"), this,
                                    [this] { m_view->setScale(ViewerZoom::zoomedOut(m_view->scale())); });
    out->setToolTip(QStringLiteral("Zoom out"));
    out->setShortcut(Qt::Key_Minus);
    addActions({in, out});
    m_fit = tools->addAction(QStringLiteral("Fit"), this, [this] { setFitMode(true); });
    m_fit->setToolTip(QStringLiteral("Fit to window"));
    m_fit->setCheckable(true);
    m_original = tools->addAction(QStringLiteral("100%"), this, &ImageViewerForm::originalSize);
    m_original->setToolTip(QStringLiteral("Original size"));
    m_original->setCheckable(true);
    auto* zoomButton = new QToolButton(tools);
    zoomButton->setText(QStringLiteral("Zoom to"));
    zoomButton->setPopupMode(QToolButton::InstantPopup);
    auto* zoomMenu = new QMenu(zoomButton);
    zoomMenu->addAction(QStringLiteral("Zoom to fit window"), this, [this] { setFitMode(true); });
    zoomMenu->addAction(QStringLiteral("Original size"), this, &ImageViewerForm::originalSize);
    zoomMenu->addSeparator();
    // The same action objects appear in both menus. They still belong to zoomTo, so that menu must
    // live as long as this one.
    zoomMenu->addActions(zoomTo->actions());
    zoomButton->setMenu(zoomMenu);
    tools->addWidget(zoomButton);
    // The cast holds because the constructor installs a QVBoxLayout. Index 0 puts the toolbar
    // above the picture area, which is added later.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, tools);
    // Indexes 0 and 1 go to m_back, 2 and 3 to m_onward, so buttonTexts must keep the order in
    // which the two lists were filled. The longer menu texts stay unchanged.
    for (int i = 0; i < 4; ++i)
        (i < 2 ? m_back[i] : m_onward[i - 2])->setIconText(buttonTexts[i]);
}

void ImageViewerForm::fillStrip() {
    const QDir folder(m_source.folder);
    for (int i = 0; i < m_source.storedNames.size(); ++i) {
        const QString& name = m_source.storedNames[i];
        // Entries without a name or a file get no row, so a strip row can be lower than its index
        // in storedNames.
        if (name.isEmpty() || !QFileInfo(folder.filePath(name)).isFile())
            continue;
        const QImage thumbnail = thumbnailFor(m_source.folder, name);
        // Giving the strip as parent appends the item at once and hands over ownership, so its row
        // can be asked for below.
        auto* row = new QListWidgetItem(m_strip);
        row->setData(Qt::UserRole, name);
        row->setToolTip(name);
        if (!thumbnail.isNull()) {
            row->setData(Qt::DecorationRole, QPixmap::fromImage(thumbnail));
            ++m_count;
        }
        // The comparison uses the stored index, while m_current takes the row. With an empty name
        // at index 0 and current 2, the picture lands in row 1 and m_current becomes 1.
        if (i == m_source.current) {
            // Blocked signals keep stripRowFocused from opening the picture before the view has
            // its size.
            QSignalBlocker quiet(m_strip);
            m_strip->setCurrentItem(row);
            m_current = m_strip->row(row);
        }
    }
}

void ImageViewerForm::stripRowFocused(int row) {
    // The strip reports -1 when no row is current.
    if (row < 0)
        return;
    m_current = row;
    openPicture(QDir(m_source.folder).filePath(m_strip->item(row)->data(Qt::UserRole).toString()));
    updateStates();
}

void ImageViewerForm::stepTo(int row) {
    if (row < 0 || row >= m_strip->count())
        return;
    // Setting the row selects it again. If it was already current, no signal follows and the
    // picture is not reopened.
    m_strip->clearSelection();
    m_strip->setCurrentRow(row);
    m_strip->scrollToItem(m_strip->item(row), QAbstractItemView::PositionAtCenter);
}

QString ImageViewerForm::positionText() const {
    return QStringLiteral("Image %1 of %2").arg(m_current + 1).arg(m_count);
}

// With three counted pictures, m_current 0 disables the back actions and enables the onward ones
// because 0 < 2; at 2 it is the other way round.
void ImageViewerForm::updateStates() {
    m_position->setText(positionText());
    for (QAction* action : m_back)
        action->setEnabled(m_count > 0 && m_current > 0);
    for (QAction* action : m_onward)
        action->setEnabled(m_count > 0 && m_current < m_count - 1);
}

void ImageViewerForm::openPicture(const QString& path) {
    m_view->setPicture({});
    if (!QFileInfo(path).isFile())
        return;
    // The lambda limits the wait cursor to the read.
    const PictureFile::Read picture = [&] {
        const WaitCursor wait;
        return PictureFile::read(path);
    }();
    m_shownFile = picture.ok() ? path : QString();
    m_view->setPicture(picture.image);
    // A zoom chosen for the previous picture is not carried over: the new one starts fitted or at
    // 100%.
    if (m_fitMode)
        fitPicture();
    else
        m_view->setScale(1.0);
}

void ImageViewerForm::fitPicture() {
    m_view->setScale(ViewerZoom::fitScale(m_view->picture().size(), m_view->size()));
}

// Setting the ticks here also restores one that the user's click has just toggled off, so Fit
// stays ticked when pressed twice. setChecked does not emit triggered, so the actions do not call
// back. Turning the mode off leaves the scale alone, which is why originalSize sets it afterwards.
void ImageViewerForm::setFitMode(bool on) {
    m_fitMode = on;
    m_fit->setChecked(on);
    m_original->setChecked(!on);
    if (on)
        fitPicture();
}

void ImageViewerForm::originalSize() {
    setFitMode(false);
    m_view->setScale(1.0);
}

void ImageViewerForm::saveAs() {
    if (m_shownFile.isEmpty() || !m_source.chooseSavePath)
        return;
    // Suggests the picture's own file name in the last save folder: D:/out and cat.png give
    // D:/out/cat.png.
    const QString start = QDir(m_saveFolder).filePath(QFileInfo(m_shownFile).fileName());
    const QString chosen = m_source.chooseSavePath(start);
    // An empty path means the user cancelled. Choosing the shown file itself is also ignored, as
    // it would be copied onto itself.
    if (chosen.isEmpty() || QFileInfo(chosen).absoluteFilePath() == QFileInfo(m_shownFile).absoluteFilePath())
        return;
    // The copy returns an error text, empty on success. The wait cursor ends with the lambda,
    // before a message can appear.
    const QString failed = [&] {
        const WaitCursor wait;
        return PictureCopy::copy(m_shownFile, chosen);
    }();
    if (!failed.isEmpty()) {
        MessagePresenter& messages = m_source.messages ? *m_source.messages : MessagePresenter::dialogs();
        messages.notice(MessageKind::Error, QStringLiteral("The picture was not saved. ") + failed);
        return;
    }
    // Reached after a successful copy, so a failed save does not change the remembered folder.
    m_saveFolder = QFileInfo(chosen).absolutePath();
}

// A later show event, such as after restoring the window, finds m_shownFile set and does not
// reload the picture, which keeps the zoom.
void ImageViewerForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The view has its size only now: the first picture opens after it.
    if (m_shownFile.isEmpty() && m_strip->currentRow() >= 0)
        stripRowFocused(m_strip->currentRow());
    m_strip->setFocus();
}

void ImageViewerForm::readSettings() {
    const auto settings = SettingsFile::open();
    settings->beginGroup(kGroup);
    m_saveFolder = SettingsFile::readString(*settings, QStringLiteral("LastSaveImagePath"), QString());
    setFitMode(SettingsFile::readBool(*settings, QStringLiteral("AlwaysFitToWindow"), false));
    if (SettingsFile::readBool(*settings, QStringLiteral("Maximized"), false)) {
        setWindowState(windowState() | Qt::WindowMaximized);
        // The stored placement is not applied to a maximized window.
        return;
    }
    QRect placed(SettingsFile::readInt(*settings, QStringLiteral("Left"), x()),
                 SettingsFile::readInt(*settings, QStringLiteral("Top"), y()),
                 SettingsFile::readInt(*settings, QStringLiteral("Width"), width()),
                 SettingsFile::readInt(*settings, QStringLiteral("Height"), height()));
    if (const QScreen* screen = this->screen()) {
        const QRect desk = screen->availableGeometry();
        // Shrinking to the desktop comes first, so the lower bound of each clamp below cannot
        // exceed the upper one, as std::clamp requires.
        placed.setSize(placed.size().boundedTo(desk.size()));
        // QRect::right is left + width - 1, hence the + 1. On a desktop from 0 to 1919, a width of
        // 820 allows a left of at most 1100, so a stored 1500 becomes 1100.
        placed.moveLeft(std::clamp(placed.left(), desk.left(), desk.right() - placed.width() + 1));
        placed.moveTop(std::clamp(placed.top(), desk.top(), desk.bottom() - placed.height() + 1));
    }
    // Without a stored position just the size is applied, leaving the placement to the default.
    if (settings->contains(QStringLiteral("Left")))
        setGeometry(placed);
    else
        resize(placed.size());
}

void ImageViewerForm::writeSettings() const {
    const auto settings = SettingsFile::open();
    settings->beginGroup(kGroup);
    const bool maximized = isMaximized();
    // A maximized window leaves the stored normal placement untouched.
    if (!maximized) {
        SettingsFile::writeInt(*settings, QStringLiteral("Top"), geometry().top());
        SettingsFile::writeInt(*settings, QStringLiteral("Left"), geometry().left());
        SettingsFile::writeInt(*settings, QStringLiteral("Width"), width());
        SettingsFile::writeInt(*settings, QStringLiteral("Height"), height());
    }
    SettingsFile::writeBool(*settings, QStringLiteral("Maximized"), maximized);
    SettingsFile::writeBool(*settings, QStringLiteral("AlwaysFitToWindow"), m_fitMode);
    SettingsFile::writeString(*settings, QStringLiteral("LastSaveImagePath"), m_saveFolder);
}

// QDialog brings accept, reject and the window's close button here, so the settings are written
// whichever way the viewer is closed.
void ImageViewerForm::done(int result) {
    writeSettings();
    QDialog::done(result);
}
