#include "ui/editor/ProfileDetailsForm.h"

#include "core/contacts/ContactWorkCopy.h"
#include "core/editor/ListDescription.h"
#include "core/editor/ProfileChoices.h"
#include "core/util/DayNumber.h"
#include "ui/editor/ChoiceBox.h"
#include "ui/editor/ListGrid.h"
#include "ui/editor/MultiEdit.h"
#include "ui/editor/PageFields.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

constexpr std::string_view kBirthField = "DateOfBirth";

struct MemoRow {
    const char* caption;
    const char* objectName;
    std::string_view field;
};

// Two by two; Alt letters stay clear of the editor window's own and the birthday's.
constexpr MemoRow kMemos[] = {{"&Likes", "RzMemo4", "Likes"},
                              {"Dislik&es", "RzMemo8", "DisLikes"},
                              {"S&trengths", "RzMemo6", "Strengths"},
                              {"&Weaknesses", "RzMemo9", "Weaknesses"}};

QLabel* caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// Leaves a field alone when it already shows the text, so the caret stays where the user typed.
void showText(QComboBox* box, const QString& text) {
    if (box->currentText() != text)
        box->setEditText(text);
}

} // namespace

ProfileDetailsForm::ProfileDetailsForm(EditorPageContext& context, QWidget* parent, PageClock now)
    : EditorPage(context, parent), m_now(std::move(now)) {
    setObjectName(QStringLiteral("ProfileDetailsForm"));
    QWidget* birthdayGroup = buildBirthday();

    // A contact without a birthday shows empty fields; the first change starts from a day in 1950, so
    // that looking at the page never makes up a birthday and entering one takes a single field.
    m_filling = true;
    if (!Birthday::isBirthday(context.copy.date(kBirthField))) {
        m_startingPoint = Birthday::defaultFor(m_now());
        showNoBirthday();
    } else {
        showBirthday({true, true, true, true, true});
    }
    m_filling = false;
    connectBirthday();

    m_dates = new ListGrid(ListDescriptions::specialDates(), context);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(4);
    column->addWidget(birthdayGroup);
    column->addWidget(m_dates, 3);
    column->addWidget(buildMemos(), 2);
}

QWidget* ProfileDetailsForm::buildBirthday() {
    m_age = PageFields::textField("RzMultiEdit49", context().messages);
    m_age->setInputType(InputType::Integer);
    m_month = new QComboBox;
    m_month->setObjectName(QStringLiteral("RzComboBox14"));
    m_month->addItems(ProfileChoices::months());
    m_month->setMaxVisibleItems(12);
    m_month->setPlaceholderText(QStringLiteral("(no date)"));
    m_day = new ChoiceBox({});
    m_day->setObjectName(QStringLiteral("RzComboBox15"));
    m_day->setMaxVisibleItems(20);
    m_year = new ChoiceBox(ProfileChoices::years());
    m_year->setObjectName(QStringLiteral("RzComboBox16"));
    m_city = PageFields::textField("RzMultiEdit47", context().messages);
    m_city->setText(context().copy.text("CityOfBirth"));
    m_country = PageFields::textField("RzMultiEdit48", context().messages);
    m_country->setText(context().copy.text("CountryOfBirth"));

    // Each part as wide as its longest value, so the row fits the editor at its smallest size.
    const std::pair<QComboBox*, int> widths[] = {{m_month, 9}, {m_day, 2}, {m_year, 4}};
    for (const auto& [box, characters] : widths) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(characters);
    }
    m_age->setMaximumWidth(m_age->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 30);

    // Captions above the four parts keep the row narrow enough for the editor's smallest size.
    auto* group = new QGroupBox(QStringLiteral(" Birthday "));
    auto* parts = new QGridLayout;
    parts->setVerticalSpacing(1);
    const std::pair<const char*, QWidget*> captioned[] = {
        {"&Age", m_age}, {"&Month", m_month}, {"Da&y", m_day}, {"Yea&r", m_year}};
    int at = 0;
    for (const auto& [text, field] : captioned) {
        parts->addWidget(caption(QLatin1String(text), field), 0, at);
        parts->addWidget(field, 1, at);
        ++at;
    }
    parts->setColumnStretch(1, 1); // the month takes what is left
    auto* place = new QHBoxLayout;
    place->addWidget(caption(QStringLiteral("C&ity of birth"), m_city));
    place->addWidget(m_city, 1);
    place->addWidget(caption(QStringLiteral("Cou&ntry of birth"), m_country));
    place->addWidget(m_country, 1);
    auto* rows = new QVBoxLayout(group);
    rows->setContentsMargins(6, 2, 6, 4);
    rows->setSpacing(3);
    rows->addLayout(parts);
    rows->addLayout(place);
    return group;
}

QWidget* ProfileDetailsForm::buildMemos() {
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    int at = 0;
    for (const MemoRow& row : kMemos) {
        auto* edit = new QPlainTextEdit;
        edit->setObjectName(QLatin1String(row.objectName));
        edit->setTabChangesFocus(true);
        edit->setMinimumHeight(edit->fontMetrics().lineSpacing() * 2 + 8);
        edit->setPlainText(context().copy.text(row.field));
        m_memos.push_back({row.field, edit, edit->toPlainText()});
        const int gridRow = (at / 2) * 2;
        grid->addWidget(caption(QLatin1String(row.caption), edit), gridRow, at % 2);
        grid->addWidget(edit, gridRow + 1, at % 2);
        ++at;
    }
    m_memos.front().edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return area;
}

void ProfileDetailsForm::connectBirthday() {
    connect(m_month, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_filling && index >= 0)
            apply(Birthday::monthChosen(birthday(), index + 1));
    });
    connect(m_day, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!m_filling)
            apply(Birthday::dayTyped(birthday(), text));
    });
    connect(m_year, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!m_filling)
            apply(Birthday::yearTyped(birthday(), text));
    });
    connect(m_age, &QLineEdit::textChanged, this, [this] {
        if (!m_filling)
            apply(Birthday::ageTyped(birthday(), m_age->integerValue(), m_now().date().year()));
    });
}

void ProfileDetailsForm::apply(const Birthday::Change& change) {
    if (change.birthday != birthday())
        context().copy.setDate(kBirthField, change.birthday);
    m_filling = true;
    showBirthday(change.refresh);
    m_filling = false;
}

void ProfileDetailsForm::showBirthday(const Birthday::Refresh& refresh) {
    const Birthday::Shown shown = Birthday::shown(birthday(), now());
    if (refresh.dayList)
        fillDays(shown.daysInMonth);
    if (refresh.month)
        m_month->setCurrentIndex(shown.month - 1);
    if (refresh.day)
        showText(m_day, QString::number(shown.day));
    if (refresh.year)
        showText(m_year, shown.knownYear ? QString::number(shown.year) : QString());
    if (refresh.age && !shown.knownYear)
        m_age->clear();
    else if (refresh.age && m_age->integerValue() != shown.age)
        m_age->setIntegerValue(shown.age);
}

// The "no date" state: no month chosen (the month names it), every other field empty.
void ProfileDetailsForm::showNoBirthday() {
    fillDays(31);
    m_month->setCurrentIndex(-1);
    m_day->setText(QString());
    m_year->setText(QString());
    m_age->clear();
}

// Keeps what the day field shows.
void ProfileDetailsForm::fillDays(int daysInMonth) {
    const QString typed = m_day->currentText();
    m_day->clear();
    for (int day = 1; day <= daysInMonth; ++day)
        m_day->addItem(QString::number(day));
    m_day->setText(typed);
}

double ProfileDetailsForm::birthday() const {
    const double stored = context().copy.date(kBirthField);
    return !Birthday::isBirthday(stored) && m_startingPoint > 1 ? m_startingPoint : stored;
}

double ProfileDetailsForm::now() const {
    return DayNumber::fromDateTime(m_now());
}

QWidget* ProfileDetailsForm::firstField() {
    return m_age;
}

void ProfileDetailsForm::store() {
    ContactWorkCopy& copy = context().copy;
    PageFields::storeText(copy, "CityOfBirth", m_city->text());
    PageFields::storeText(copy, "CountryOfBirth", m_country->text());
    for (const Memo& memo : m_memos)
        if (memo.edit->toPlainText() != memo.loaded)
            copy.setText(memo.field, memo.edit->toPlainText());
    m_dates->store();
}
