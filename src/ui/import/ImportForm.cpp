#include "ui/import/ImportForm.h"

#include "core/document/ContactDocument.h"
#include "core/import/ColumnMatch.h"
#include "core/import/CsvImport.h"
#include "core/import/CsvSeparator.h"
#include "core/import/ImportTarget.h"
#include "core/shell/HelpTopics.h"
#include "core/util/DayNumber.h"
#include "ui/common/MessagePresenter.h"
#include "ui/common/WaitCursor.h"
#include "ui/common/WindowPlacement.h"
#include "ui/import/ImportHeaderView.h"
#include "ui/import/ImportPreviewModel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kColumnWidth = 100;
const QString kPlacementGroup = QStringLiteral("ImportForm");

} // namespace

ImportForm::ImportForm(ContactDocument& document, MessagePresenter& messages, QWidget* parent)
    : QDialog(parent), m_document(document), m_messages(messages), m_model(new ImportPreviewModel(this)),
      m_grid(new QTableView(this)), m_encoding(new QComboBox(this)), m_separator(new QComboBox(this)),
      m_problem(new QLabel(this)), m_targetMenu(new QMenu(this)) {
    setObjectName(QStringLiteral("ImportForm"));
    setWindowTitle(QStringLiteral("Quorvin - Import CSV"));
    setModal(true);
    m_model->setUnusedColour(palette().color(QPalette::Window));
    auto* header = new ImportHeaderView(m_grid);
    m_grid->setObjectName(QStringLiteral("sgImport"));
    m_grid->setHorizontalHeader(header);
    m_grid->setModel(m_model);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setMinimumSectionSize(5);
    m_grid->installEventFilter(this);
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) { openTargetMenu(column, QCursor::pos()); });
    m_encoding->setObjectName(QStringLiteral("encoding"));
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #b00000"));
    m_problem->hide();
    auto* hint = new QLabel(QStringLiteral("This grid will only show the first few lines of the file. When you press "
                                           "OK, the whole file will be imported."),
                            this);
    hint->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(buildFileLine());
    layout->addWidget(m_problem);
    layout->addWidget(m_grid, 1);
    layout->addWidget(buildButtons());
    buildTargetMenu();
    resize(640, 420);
    WindowPlacement::restore(*this, kPlacementGroup);
}

// The file's encoding, and its separator, which the user may change: the preview follows at once.
QLayout* ImportForm::buildFileLine() {
    m_separator->setObjectName(QStringLiteral("separator"));
    for (const char c : CsvSeparator::kChoices)
        m_separator->addItem(CsvSeparator::name(c), QVariant::fromValue(static_cast<int>(c)));
    connect(m_separator, &QComboBox::activated, this, [this](int index) {
        loadCsvPreview(m_fileName, static_cast<char>(m_separator->itemData(index).toInt()), m_preview.encoding);
    });
    for (const CsvEncoding::Choice& choice : CsvEncoding::choices())
        m_encoding->addItem(choice.label, choice.codec);
    connect(m_encoding, &QComboBox::activated, this, [this](int index) {
        loadCsvPreview(m_fileName, m_preview.separator, m_encoding->itemData(index).toByteArray());
    });
    auto* encodingLabel = new QLabel(QStringLiteral("&Encoding:"), this);
    encodingLabel->setBuddy(m_encoding);
    auto* label = new QLabel(QStringLiteral("&Separator:"), this);
    label->setBuddy(m_separator);
    auto* line = new QHBoxLayout;
    line->addWidget(encodingLabel);
    line->addWidget(m_encoding, 1);
    line->addSpacing(12);
    line->addWidget(label);
    line->addWidget(m_separator);
    return line;
}

QWidget* ImportForm::buildButtons() {
    auto* buttons = new QDialogButtonBox(this);
    auto* match = buttons->addButton(QStringLiteral("&Match columns"), QDialogButtonBox::ActionRole);
    match->setObjectName(QStringLiteral("btnMatch"));
    match->setToolTip(QStringLiteral("Choose the fields from the names in the file's header line"));
    match->setAutoDefault(false);
    auto* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto* cancel = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(match, &QPushButton::clicked, this, &ImportForm::matchColumns);
    connect(buttons, &QDialogButtonBox::accepted, this, &ImportForm::importCsvFile);
    connect(buttons, &QDialogButtonBox::rejected, this, &ImportForm::reject);
    return buttons;
}

void ImportForm::buildTargetMenu() {
    m_targetMenu->setObjectName(QStringLiteral("targetMenu"));
    for (int tag = 0; tag < ImportTarget::kCount; ++tag) {
        QAction* item = m_targetMenu->addAction(ImportTarget::caption(tag));
        item->setData(tag);
        connect(item, &QAction::triggered, this, [this, tag] { setColumnTarget(m_menuColumn, tag); });
        if (ImportTarget::separatorAfter(tag))
            m_targetMenu->addSeparator();
    }
}

const CsvPreview& ImportForm::loadCsvPreview(const QString& fileName, char separator, const QByteArray& encoding) {
    m_preview = CsvPreview::load(fileName, separator, encoding);
    m_separator->setCurrentIndex(m_separator->findData(static_cast<int>(m_preview.separator)));
    m_fileName = fileName;
    m_model->setPreview(m_preview.rows, m_preview.columnCount);
    for (int column = 0; column < m_preview.columnCount; ++column)
        m_grid->setColumnWidth(column, kColumnWidth);
    int shown = m_encoding->findData(m_preview.encoding);
    if (shown < 0) { // a detected encoding the list does not name
        m_encoding->addItem(CsvEncoding::name(m_preview.encoding), m_preview.encoding);
        shown = m_encoding->count() - 1;
    }
    m_encoding->setCurrentIndex(shown);
    m_encoding->setToolTip(CsvEncoding::name(m_preview.encoding, m_preview.markSize));
    m_problem->setText(m_preview.error);
    m_problem->setVisible(!m_preview.error.isEmpty());
    return m_preview;
}

QList<int> ImportForm::columnTargets() const {
    return m_model->targets();
}

void ImportForm::setColumnTarget(int column, int tag) {
    m_model->setTarget(column, tag);
    m_grid->viewport()->update();
}

void ImportForm::matchColumns() {
    const QList<int> matched = ColumnMatch::match(m_preview.header, m_preview.rows);
    for (int column = 0; column < m_model->columnCount(); ++column)
        setColumnTarget(column, matched.value(column, ImportTarget::Unused));
}

void ImportForm::openTargetMenu(int column, const QPoint& globalPos) {
    if (column < 0 || column >= m_model->columnCount())
        return;
    m_menuColumn = column;
    const int current = m_model->target(column);
    for (QAction* item : m_targetMenu->actions())
        if (!item->isSeparator() && item->data().toInt() == current)
            m_targetMenu->setActiveAction(item);
    m_targetMenu->popup(globalPos);
}

// Keyboard: F4, Alt+Down, Space or the menu key opens the menu of the current cell's column.
bool ImportForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool altDown = key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier;
        if (altDown || key->key() == Qt::Key_F4 || key->key() == Qt::Key_Space || key->key() == Qt::Key_Menu) {
            openMenuOfCurrentColumn();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ImportForm::openMenuOfCurrentColumn() {
    const int column = m_grid->currentIndex().isValid() ? m_grid->currentIndex().column() : 0;
    QHeaderView* header = m_grid->horizontalHeader();
    const QPoint below(header->sectionViewportPosition(column), header->height());
    openTargetMenu(column, header->viewport()->mapToGlobal(below));
}

void ImportForm::importCsvFile() {
    if (!QFileInfo::exists(m_fileName))
        return;
    if (!TargetColumns::fromColumnTags(columnTargets()).any()) {
        m_messages.notice(MessageKind::Warning,
                          QStringLiteral("Please define which columns data goes to which field by clicking on the "
                                         "column headers."),
                          HelpTopics::importing());
        return;
    }
    if (!m_document.tree().focused())
        return;
    if (runImport())
        accept();
}

// Imports with a progress bar that appears on long files; false when the file could not be read
// to its end (the contacts imported until then stay).
bool ImportForm::runImport() {
    Folder& folder = *m_document.tree().focused();
    const qint64 size = std::max<qint64>(1, QFileInfo(m_fileName).size());
    QProgressDialog progress(QStringLiteral("Importing contacts from %1...").arg(QFileInfo(m_fileName).fileName()),
                             QStringLiteral("&Cancel"), 0, 1000, this);
    progress.setObjectName(QStringLiteral("importProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    CsvImport::Result result;
    {
        const WaitCursor wait;
        m_model->clearRows();
        result = CsvImport::importFile(
            m_document, folder, m_fileName, columnTargets(), DayNumber::fromDate(QDate::currentDate()),
            [&](qint64 line, qint64 position) {
                setWindowTitle(QStringLiteral("Importing... %1").arg(line));
                progress.setValue(static_cast<int>(position * 1000 / size));
                QCoreApplication::processEvents();
                return !progress.wasCanceled();
            },
            m_preview.separator, m_preview.encoding);
    }
    progress.reset();
    if (result.ok()) {
        m_messages.notice(MessageKind::Information, result.summary());
        return true;
    }
    m_messages.notice(MessageKind::Error, result.error);
    setWindowTitle(QStringLiteral("Quorvin - Import CSV"));
    loadCsvPreview(m_fileName, m_preview.separator, m_preview.encoding);
    return false;
}

void ImportForm::done(int result) {
    WindowPlacement::store(*this, kPlacementGroup);
    QDialog::done(result);
}
