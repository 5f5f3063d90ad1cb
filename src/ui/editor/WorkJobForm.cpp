/*
 * Builds nine text fields from three constant tables and keeps each field's key beside its edit.
 * The constructor loads the texts through that pairing and store() walks the same list to write
 * them back, so a new table row is both loaded and saved without further code. Captions are
 * collected along the way and given one width at the end.
 */
#include "ui/editor/WorkJobForm.h"

#include "core/contacts/ContactWorkCopy.h"
#include "ui/editor/MultiEdit.h"
#include "ui/editor/PageFields.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One line of the form. The key view points into a string literal, so the copy kept in m_fields
// stays valid for the page's whole life.
struct FieldRow {
    const char* caption;
    const char* objectName;
    std::string_view field;
};

// Captions avoid Alt+S and Alt+C, which belong to the editor window's Save and Cancel.
constexpr FieldRow kPosition[] = {{"&Job title", "RzMultiEdit15", "JobTitle"},
                                  {"&Office", "RzMultiEdit20", "Office"},
                                  {"De&partment", "RzMultiEdit21", "Department"}};
constexpr FieldRow kCoWorkers[] = {{"&Assistant", "RzMultiEdit28", "Assistant"},
                                   {"Substi&tute", "RzMultiEdit27", "Substitute"},
                                   {"&Manager", "RzMultiEdit22", "Manager"}};
constexpr FieldRow kWorkingTimes[] = {{"&Work days", "RzMultiEdit30", "WorkDays"},
                                      {"Work &hours", "RzMultiEdit31", "WorkHours"},
                                      {"&Break times", "RzMultiEdit32", "BreakTimes"}};

} // namespace

WorkJobForm::WorkJobForm(EditorPageContext& context, QWidget* parent) : EditorPage(context, parent) {
    setObjectName(QStringLiteral("WorkJobForm"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 6);

    std::vector<QLabel*> captions;
    // Adds one table's rows to a form and records them in m_fields and captions. The labels are
    // made by hand because their widths are adjusted later, and so each needs its buddy set for
    // the Alt shortcut to work.
    auto addFields = [&](QFormLayout* form, const auto& rows) {
        for (const FieldRow& row : rows) {
            MultiEdit* edit = PageFields::textField(row.objectName, context.messages);
            edit->setText(context.copy.text(row.field));
            auto* caption = new QLabel(QLatin1String(row.caption));
            caption->setBuddy(edit);
            form->addRow(caption, edit);
            captions.push_back(caption);
            m_fields.push_back({row.field, edit});
        }
    };
    QMargins groupMargins;
    auto addGroup = [&](const QString& title, const auto& rows) {
        auto* group = new QGroupBox(title);
        auto* form = new QFormLayout(group);
        addFields(form, rows);
        column->addWidget(group);
        // Remembers the inner margins of the group just built; the loose fields below need them,
        // so at least one group has to be added first.
        groupMargins = form->contentsMargins();
    };
    addGroup(QStringLiteral(" Position "), kPosition);
    addGroup(QStringLiteral("Co-Workers"), kCoWorkers);
    auto* times = new QFormLayout;
    // The loose fields sit as far in as the fields inside the groups.
    times->setContentsMargins(groupMargins.left() + 1, 0, groupMargins.right() + 1, 0);
    addFields(times, kWorkingTimes);
    column->addLayout(times);
    column->addStretch(1);

    // One caption width for the groups and the loose fields, so the fields line up.
    int width = 0;
    // Takes the widest caption as the minimum for all: with hints of 50, 72 and 64 pixels each
    // label gets at least 72. This must follow the last addFields() call, or later captions would
    // be missed.
    for (QLabel* caption : captions)
        width = std::max(width, caption->sizeHint().width());
    for (QLabel* caption : captions)
        caption->setMinimumWidth(width);
}

// Relies on the tables being added in order: the first row of kPosition, the job title, is at the
// front. The list must not be empty.
QWidget* WorkJobForm::firstField() {
    return m_fields.front().edit;
}

void WorkJobForm::store() {
    for (const Binding& binding : m_fields)
        PageFields::storeText(context().copy, binding.field, binding.edit->text());
}
