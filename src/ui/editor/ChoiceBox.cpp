#include "ui/editor/ChoiceBox.h"

#include <QLineEdit>

ChoiceBox::ChoiceBox(const QStringList& choices, QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(16);
    addItems(choices);
    lineEdit()->setTextMargins(4, 0, 4, 0);
    setText(QString());
}

void ChoiceBox::setText(const QString& text) {
    // Adding the first choice picks it; without this an empty value would show as that choice.
    setCurrentIndex(findText(text));
    setEditText(text);
}
