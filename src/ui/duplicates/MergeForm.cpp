/*
 * Shows the contacts to merge as the columns of a grid and lets the user pick, row by row, whose
 * value is kept. Clicks and keys both end in pick, which writes the choice straight into the
 * caller's ContactMerge and redraws the row; cancelling does not take those choices back. m_rows
 * links the grid to the merge: rows with a choice come first and hold their index in the merge,
 * and the rows of list counts after them hold -1.
 */
#include "ui/duplicates/MergeForm.h"

#include "core/duplicates/ContactMerge.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kMark = QStringLiteral("\u2714 ");

} // namespace

MergeForm::MergeForm(ContactMerge& merge, const QStringList& captions, QWidget* parent)
    : QDialog(parent), m_merge(merge), m_grid(new QTableWidget) {
    setObjectName(QStringLiteral("MergeForm"));
    setWindowTitle(QStringLiteral("Quorvin - Merge %1 contacts").arg(merge.contacts().size()));
    m_grid->setObjectName(QStringLiteral("mergeGrid"));
    m_grid->setColumnCount(static_cast<int>(merge.contacts().size()));
    m_grid->setHorizontalHeaderLabels(captions);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setWordWrap(false);
    // The form sees the grid's keys first; otherwise Left and Right would only move the current
    // cell.
    m_grid->installEventFilter(this);
    auto* hint = new QLabel(QStringLiteral("Pick the value to keep in each row (\u2714): Left and Right, Space or a "
                                           "click. Every entry of every list is kept once."));
    hint->setWordWrap(true);
    hint->setBuddy(m_grid);
    auto* buttons = new QDialogButtonBox;
    QPushButton* mergeButton = buttons->addButton(QStringLiteral("&Merge"), QDialogButtonBox::AcceptRole);
    mergeButton->setObjectName(QStringLiteral("mergeButton"));
    mergeButton->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(m_grid);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_grid, &QTableWidget::cellClicked, this, &MergeForm::pick);
    connect(m_grid, &QTableWidget::currentCellChanged, this, &MergeForm::followChoice);
    setTabOrder(m_grid, mergeButton);
    // Needs the column count set above, since a cell is made for each column.
    fill();
    // Two contacts give 240 + 440 = 680 pixels; four would give 1120 and are held to 1000.
    resize(std::min(1000, 240 + 220 * m_grid->columnCount()), 520);
    m_grid->setFocus();
}

// With m_rows {1, 4, -1}, grid row 1 gives 4, while row 2 and any row outside the grid give -1,
// meaning there is nothing to choose.
int MergeForm::mergeRow(int gridRow) const {
    return gridRow >= 0 && gridRow < static_cast<int>(m_rows.size()) ? m_rows[gridRow] : -1;
}

// Meant to run once per form: m_rows is only added to, never cleared.
void MergeForm::fill() {
    QStringList labels;
    const std::vector<ContactMerge::Row>& rows = m_merge.rows();
    // Rows in which the contacts do not differ need no choice and are left out of the grid.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (rows[i].differs()) {
            m_rows.push_back(i);
            labels << rows[i].label;
        }
    const std::vector<ContactMerge::ListCount> lists = m_merge.listCounts();
    for (const ContactMerge::ListCount& list : lists)
        if (list.kept > 0) {
            m_rows.push_back(-1);
            labels << QStringLiteral("%1: %2 kept").arg(list.label).arg(list.kept);
        }
    m_grid->setRowCount(static_cast<int>(m_rows.size()));
    m_grid->setVerticalHeaderLabels(labels);
    int gridRow = 0;
    // Stops at the first -1, and gridRow then goes on into the list rows. The loop after it has to
    // skip the same lists as the one that filled m_rows, or counts would land beside the wrong
    // label.
    for (; gridRow < static_cast<int>(m_rows.size()) && m_rows[gridRow] >= 0; ++gridRow) {
        const ContactMerge::Row& row = rows[m_rows[gridRow]];
        for (int column = 0; column < m_grid->columnCount(); ++column)
            m_grid->setItem(gridRow, column, new QTableWidgetItem(row.values[column]));
        showChoice(gridRow);
    }
    for (const ContactMerge::ListCount& list : lists) {
        if (list.kept == 0)
            continue;
        for (int column = 0; column < m_grid->columnCount(); ++column) {
            const int count = list.counts[column];
            auto* item = new QTableWidgetItem(count == 0 ? QString() : QString::number(count));
            // The paler colour sets the counts apart from the values that can be picked.
            item->setForeground(palette().color(QPalette::PlaceholderText));
            m_grid->setItem(gridRow, column, item);
        }
        ++gridRow;
    }
    m_grid->resizeColumnsToContents();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (m_grid->rowCount() > 0)
        m_grid->setCurrentCell(0, mergeRow(0) >= 0 ? rows[mergeRow(0)].chosen : 0);
}

void MergeForm::showChoice(int gridRow) {
    const int row = mergeRow(gridRow);
    if (row < 0)
        return;
    const ContactMerge::Row& choice = m_merge.rows()[row];
    for (int column = 0; column < m_grid->columnCount(); ++column) {
        QTableWidgetItem* item = m_grid->item(gridRow, column);
        const bool chosen = column == choice.chosen;
        // The text is built from the stored value, not from the cell, so marks do not pile up when
        // a row is redrawn.
        item->setText((chosen ? kMark : QString()) + choice.values[column]);
        QFont font = item->font();
        font.setBold(chosen);
        item->setFont(font);
        // Gives assistive tools the word "kept" in place of the check mark.
        item->setData(Qt::AccessibleTextRole,
                      chosen ? QStringLiteral("kept: ") + choice.values[column] : choice.values[column]);
    }
}

void MergeForm::pick(int gridRow, int column) {
    const int row = mergeRow(gridRow);
    if (row < 0 || column < 0 || column >= m_grid->columnCount())
        return;
    m_merge.choose(row, column);
    showChoice(gridRow);
    // Keeps the move below from calling followChoice.
    const QSignalBlocker quiet(m_grid);
    // A click into another row has already gone through followChoice, which put the current cell
    // on the earlier choice; this brings it to the cell just picked.
    m_grid->setCurrentCell(gridRow, column);
}

// Moving to another row puts the current cell on the value chosen there.
void MergeForm::followChoice(int row, int, int previousRow, int) {
    // Moves within a row are left alone, and count rows have no choice to go to.
    if (row == previousRow || mergeRow(row) < 0)
        return;
    const QSignalBlocker quiet(m_grid);
    m_grid->setCurrentCell(row, m_merge.rows()[mergeRow(row)].chosen);
}

bool MergeForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int row = m_grid->currentRow();
        const int column = m_grid->currentColumn();
        // Space gives step 0 and so picks the current column itself.
        const int step = key->key() == Qt::Key_Left ? -1 : key->key() == Qt::Key_Right ? 1 : 0;
        if (key->modifiers() == Qt::NoModifier && (step != 0 || key->key() == Qt::Key_Space) && mergeRow(row) >= 0) {
            // At the edge the same column is picked again: in column 2 of 3, Right gives 3, which
            // is held to 2. Returning true keeps the grid from moving the cell as well. Keys with
            // a modifier and keys on count rows go on to the grid.
            pick(row, std::clamp(column + step, 0, m_grid->columnCount() - 1));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
