#include "ui/editor/WorkJobForm.h"

#include "core/contacts/ContactWorkCopy.h"
#include "ui/editor/MultiEdit.h"
#include "ui/editor/PageFields.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

struct FieldSpec {
    const char* caption;
    const char* objectName;
    std::string_view field;
};

// Captions avoid Alt+S and Alt+C, which belong to the editor window's Save and Cancel.
constexpr FieldSpec kPosition[] = {{"&Job title", "RzMultiEdit15", "JobTitle"},
                                   {"&Office", "RzMultiEdit20", "Office"},
                                   {"&Department", "RzMultiEdit21", "Department"}};
constexpr FieldSpec kCoWorkers[] = {{"&Assistant", "RzMultiEdit28", "Assistant"},
                                    {"S&ubstitute", "RzMultiEdit27", "Substitute"},
                                    {"&Manager", "RzMultiEdit22", "Manager"}};
constexpr FieldSpec kWorkingTimes[] = {{"&Work days", "RzMultiEdit30", "WorkDays"},
                                       {"Work &hours", "RzMultiEdit31", "WorkHours"},
                                       {"&Break times", "RzMultiEdit32", "BreakTimes"}};

} // namespace

WorkJobForm::WorkJobForm(EditorPageContext& context, QWidget* parent) : EditorPage(context, parent) {
    setObjectName(QStringLiteral("WorkJobForm"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 6);

    auto addFields = [&](QFormLayout* form, const auto& specs) {
        for (const FieldSpec& spec : specs) {
            MultiEdit* edit = PageFields::textField(spec.objectName, context.messages);
            edit->setText(context.copy.text(spec.field));
            form->addRow(QLatin1String(spec.caption), edit);
            m_fields.push_back({spec.field, edit});
        }
    };
    auto addGroup = [&](const QString& title, const auto& specs) {
        auto* group = new QGroupBox(title);
        auto* form = new QFormLayout(group);
        addFields(form, specs);
        column->addWidget(group);
    };
    addGroup(QStringLiteral(" Position "), kPosition);
    addGroup(QStringLiteral("Co-Workers"), kCoWorkers);
    auto* times = new QFormLayout;
    addFields(times, kWorkingTimes);
    column->addLayout(times);
    column->addStretch(1);
}

QWidget* WorkJobForm::firstField() {
    return m_fields.front().edit;
}

void WorkJobForm::store() {
    for (const Binding& binding : m_fields)
        PageFields::storeText(context().copy, binding.field, binding.edit->text());
}
