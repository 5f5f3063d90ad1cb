#pragma once

#include <QDialog>

class ContactMerge;
class QLabel;
class QTableWidget;

// Merges one group of duplicates: the contacts side by side, a column each, a row per field whose
// values differ, the value the merge keeps marked, and a row per list saying how many entries each
// contact has and how many the merge keeps. The user picks a row's value with Left and Right, with
// Space on the current cell or with a click; "Merge" (Enter) or Cancel (Escape).
class MergeForm : public QDialog {
    Q_OBJECT
public:
    // `captions` names each contact's column (its name and folder).
    MergeForm(ContactMerge& merge, const QStringList& captions, QWidget* parent = nullptr);

    QTableWidget* grid() const { return m_grid; }
    // The merge row shown in a grid row; -1 for the lists' rows.
    int mergeRow(int gridRow) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();
    void pick(int gridRow, int column);
    void showChoice(int gridRow);
    void followChoice(int row, int column, int previousRow, int previousColumn);

    ContactMerge& m_merge;
    QTableWidget* m_grid;
    std::vector<int> m_rows; // per grid row its merge row, -1 for a list's row
};
