#pragma once

#include "core/reminders/UpcomingDates.h"

#include <QDialog>

#include <functional>

class FolderTree;
class QSpinBox;
class QTreeWidget;

// View > Upcoming birthdays and dates: the birthdays (contacts' and their children's) and special
// dates of the coming days, today's marked, with the years they mark. Enter or a double-click shows
// the contact and closes the window; the number of days ahead is the user's to choose.
class UpcomingForm : public QDialog {
    Q_OBJECT
public:
    UpcomingForm(const FolderTree& tree, const QDate& today, int days, QWidget* parent = nullptr);

    QTreeWidget* list() const { return m_list; }
    QSpinBox* daysBox() const { return m_days; }
    int days() const;
    // The date the user chose with Enter or a double-click, when one was chosen.
    const UpcomingDates::Date* chosen() const { return m_chosen >= 0 ? &m_found.dates[m_chosen] : nullptr; }

private:
    void fill();
    void choose();

    const FolderTree& m_tree;
    QDate m_today;
    UpcomingDates::Result m_found;
    QTreeWidget* m_list;
    QSpinBox* m_days;
    int m_chosen = -1;
};
