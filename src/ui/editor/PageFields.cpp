#include "ui/editor/PageFields.h"

#include "core/contacts/ContactWorkCopy.h"
#include "ui/editor/MultiEdit.h"

namespace PageFields {

MultiEdit* textField(const char* objectName, MessagePresenter& messages, QWidget* parent) {
    auto* field = new MultiEdit(InputType::Text, parent);
    field->setObjectName(QLatin1String(objectName));
    field->setMaxLength(kTextLimit);
    field->setMessages(messages);
    return field;
}

void storeText(ContactWorkCopy& copy, std::string_view field, const QString& text) {
    if (copy.text(field) != text)
        copy.setText(field, text);
}

} // namespace PageFields
