#include "ui/editor/ProfileMainForm.h"

#include "core/contacts/ContactWorkCopy.h"
#include "core/editor/ProfileChoices.h"
#include "core/editor/ProfileMainRules.h"
#include "core/model/MeasureUnits.h"
#include "ui/editor/ChoiceBox.h"
#include "ui/editor/MultiEdit.h"
#include "ui/editor/PageFields.h"
#include "ui/resources/Icons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace {

// Grid columns: a caption and its field, twice across.
constexpr int kLeftCaption = 0;
constexpr int kLeftField = 1;
constexpr int kRightCaption = 2;
constexpr int kRightField = 3;
constexpr int kFullWidth = 3;

QLabel* caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// A number and its unit box side by side, as wide as a short field; the row's rest stays empty.
QWidget* withUnit(QWidget* field, QWidget* unit) {
    auto* pair = new QWidget;
    auto* row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    row->addWidget(field, 1);
    row->addWidget(unit, 1);
    row->addStretch(1);
    return pair;
}

// Drop-downs as narrow as the page needs at the editor's smallest size; their lists drop down wider.
void narrow(QComboBox* box) {
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(3);
}

qint32 toInteger(qint64 value) {
    return static_cast<qint32>(
        std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

} // namespace

ProfileMainForm::ProfileMainForm(EditorPageContext& context, QWidget* parent, PageClock now)
    : EditorPage(context, parent), m_now(std::move(now)) {
    setObjectName(QStringLiteral("ProfileMainForm"));

    ChoiceBox* gender = addChoice("RzComboBox8", "Gender", ProfileChoices::genders());
    ChoiceBox* marital = addChoice("RzComboBox9", "MaritalStatus", ProfileChoices::maritalStatuses());
    MultiEdit* spouse = addText("RzMultiEdit40", "SpouseName");
    MultiEdit* height = addMeasure("RzMultiEdit41", "Height");
    QComboBox* heightUnit = addUnit("RzComboBox10", "HeightMeasure", MeasureUnits::heightUnits());
    MultiEdit* weight = addMeasure("RzMultiEdit42", "Weight");
    QComboBox* weightUnit = addUnit("RzComboBox11", "WeightMeasure", MeasureUnits::weightUnits());
    ChoiceBox* complexion = addChoice("RzComboBox12", "Complexion", ProfileChoices::complexions());
    ChoiceBox* eyes = addChoice("RzComboBox13", "EyeColor", ProfileChoices::eyeColours());
    MultiEdit* dress = addMeasure("RzMultiEdit43", "DressSize");
    MultiEdit* shoe = addMeasure("RzMultiEdit44", "ShoeSize");
    MultiEdit* nationality = addText("RzMultiEdit45", "Nationality");
    MultiEdit* ethnic = addText("RzMultiEdit46", "EthnicOrigin");
    MultiEdit* talked = addDate("RzMultiEdit14", "LastTalkedTo");
    MultiEdit* seen = addDate("RzMultiEdit2", "LastSeen");
    for (const auto& measure : m_measures)
        connect(measure.control, &QLineEdit::textChanged, this, &ProfileMainForm::keepMeasuresPositive);

    // Alt letters stay clear of the editor window's own (F, K, D, U, S, C).
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setVerticalSpacing(5);
    int row = 0;
    auto pair = [&](const QString& leftCaption, QWidget* left, QWidget* leftBuddy, const QString& rightCaption,
                    QWidget* right, QWidget* rightBuddy) {
        grid->addWidget(caption(leftCaption, leftBuddy), row, kLeftCaption);
        grid->addWidget(left, row, kLeftField);
        grid->addWidget(caption(rightCaption, rightBuddy), row, kRightCaption);
        grid->addWidget(right, row, kRightField);
        ++row;
    };
    auto wide = [&](const QString& text, QWidget* field, QWidget* buddy) {
        grid->addWidget(caption(text, buddy), row, kLeftCaption);
        grid->addWidget(field, row, kLeftField, 1, kFullWidth);
        ++row;
    };
    pair(QStringLiteral("&Gender"), gender, gender, QStringLiteral("&Marital status"), marital, marital);
    wide(QStringLiteral("S&pouse name"), spouse, spouse);
    wide(QStringLiteral("&Height"), withUnit(height, heightUnit), height);
    wide(QStringLiteral("&Weight"), withUnit(weight, weightUnit), weight);
    pair(QStringLiteral("C&omplexion"), complexion, complexion, QStringLiteral("&Eye color"), eyes, eyes);
    pair(QStringLiteral("D&ress size"), dress, dress, QStringLiteral("Shoe s&ize"), shoe, shoe);
    wide(QStringLiteral("&Nationality"), nationality, nationality);
    wide(QStringLiteral("E&thnic origin"), ethnic, ethnic);
    wide(QStringLiteral("Date &last talked to"), dateWithButtons(talked, "LastTalkedTo"), talked);
    wide(QStringLiteral("Date l&ast seen"), dateWithButtons(seen, "LastSeen"), seen);
    grid->setColumnStretch(kLeftField, 1);
    grid->setColumnStretch(kRightField, 1);
    grid->setRowStretch(row, 1);
}

MultiEdit* ProfileMainForm::addText(const char* objectName, std::string_view field) {
    MultiEdit* edit = PageFields::textField(objectName, context().messages);
    edit->setText(context().copy.text(field));
    m_texts.push_back({field, edit});
    return edit;
}

ChoiceBox* ProfileMainForm::addChoice(const char* objectName, std::string_view field, const QStringList& choices) {
    auto* box = new ChoiceBox(choices);
    box->setObjectName(QLatin1String(objectName));
    narrow(box);
    box->setText(context().copy.text(field));
    m_choices.push_back({field, box});
    return box;
}

MultiEdit* ProfileMainForm::addMeasure(const char* objectName, std::string_view field) {
    MultiEdit* edit = PageFields::textField(objectName, context().messages);
    edit->setInputType(InputType::Integer);
    edit->setIntegerValue(context().copy.integer(field));
    m_measures.push_back({field, edit});
    return edit;
}

// Only the listed units can be chosen: the record keeps a unit as its position in the list, so a
// typed unit could not be kept. The first line, empty, is no unit.
QComboBox* ProfileMainForm::addUnit(const char* objectName, std::string_view field, const QStringList& units) {
    auto* box = new QComboBox;
    box->setObjectName(QLatin1String(objectName));
    narrow(box);
    box->addItem(QString());
    box->addItems(units);
    const qint32 code = context().copy.integer(field);
    const int shown = MeasureUnits::name(units, code).isEmpty() ? 0 : code;
    box->setCurrentIndex(shown);
    m_units.push_back({field, box, shown});
    return box;
}

MultiEdit* ProfileMainForm::addDate(const char* objectName, std::string_view field) {
    MultiEdit* edit = PageFields::textField(objectName, context().messages);
    edit->setInputType(InputType::Date);
    edit->setDateValue(context().copy.date(field));
    m_dates.push_back({field, edit});
    return edit;
}

QWidget* ProfileMainForm::dateWithButtons(MultiEdit* date, const char* name) {
    using ProfileMainRules::DayButton;
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    row->addWidget(date, 1);
    auto button = [&](DayButton which, const QString& text, int image) {
        auto* dayButton = new QToolButton;
        dayButton->setObjectName(QLatin1String(name) + text);
        dayButton->setText(text);
        dayButton->setToolTip(text);
        dayButton->setIcon(Icons::listImage(image));
        dayButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        dayButton->setFocusPolicy(Qt::StrongFocus);
        connect(dayButton, &QToolButton::clicked, this,
                [this, date, which] { date->setDateValue(ProfileMainRules::dayOf(which, m_now().date())); });
        row->addWidget(dayButton);
    };
    button(DayButton::Yesterday, QStringLiteral("Yesterday"), 67);
    button(DayButton::Today, QStringLiteral("Today"), 68);
    return box;
}

void ProfileMainForm::keepMeasuresPositive() {
    for (const auto& measure : m_measures) {
        const qint64 value = measure.control->integerValue();
        if (ProfileMainRules::measureValue(value) != value)
            measure.control->setIntegerValue(ProfileMainRules::measureValue(value));
    }
}

QWidget* ProfileMainForm::firstField() {
    return m_choices.front().control;
}

// Each value is written back only when it differs, so an untouched page leaves the contact as it was.
void ProfileMainForm::store() {
    ContactWorkCopy& copy = context().copy;
    for (const auto& text : m_texts)
        PageFields::storeText(copy, text.field, text.control->text());
    for (const auto& choice : m_choices)
        PageFields::storeText(copy, choice.field, choice.control->text());
    for (const auto& measure : m_measures) {
        const qint32 value = toInteger(measure.control->integerValue());
        if (value != copy.integer(measure.field))
            copy.setInteger(measure.field, value);
    }
    for (const auto& unit : m_units) {
        if (unit.box->currentIndex() != unit.shown)
            copy.setInteger(unit.field, unit.box->currentIndex());
    }
    for (const auto& date : m_dates) {
        const double value = date.control->dateValue();
        if (value != copy.date(date.field))
            copy.setDate(date.field, value);
    }
}
