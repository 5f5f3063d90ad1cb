#pragma once

#include <QString>

#include <string_view>

class ContactWorkCopy;
class MessagePresenter;
class MultiEdit;
class QWidget;

// Text fields of the form pages bound one to one to texts of the working copy.
namespace PageFields {

// Room for more than any contact field keeps; the contact is cut to its capacities when stored.
constexpr int kTextLimit = 128;

// A text input field accepting up to kTextLimit characters.
MultiEdit* textField(const char* objectName, MessagePresenter& messages, QWidget* parent = nullptr);

// Writes a text back only when it differs, so an untouched field leaves the contact as it was.
void storeText(ContactWorkCopy& copy, std::string_view field, const QString& text);

} // namespace PageFields
