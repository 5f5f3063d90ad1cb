#pragma once

#include "ui/editor/EditorPage.h"
#include "ui/editor/PageClock.h"

#include "core/editor/Birthday.h"

#include <QString>

#include <string_view>
#include <vector>

class ChoiceBox;
class ListGrid;
class MultiEdit;
class QComboBox;
class QPlainTextEdit;

// The "Profile - Details" section: the birthday with the age, the place of birth, the special dates
// and what the contact likes and dislikes, is good at and is not. The four birthday fields edit the
// one date of birth and write it through to the contact at once; the rest is written on closing.
class ProfileDetailsForm : public EditorPage {
    Q_OBJECT
public:
    ProfileDetailsForm(EditorPageContext& context, QWidget* parent, PageClock now = systemNow);
    void store() override;
    QWidget* firstField() override;

private:
    struct Memo {
        std::string_view field;
        QPlainTextEdit* edit;
        QString loaded; // as the field showed it, so an untouched text is not rewritten
    };

    QWidget* buildBirthday();
    QWidget* buildMemos();
    void connectBirthday();
    // Writes a changed birthday into the contact and rewrites the other fields it names.
    void apply(const Birthday::Change& change);
    void showBirthday(const Birthday::Refresh& refresh);
    void showNoBirthday();
    void fillDays(int daysInMonth);
    double birthday() const;
    double now() const;

    PageClock m_now;
    double m_startingPoint = 0; // what the first change starts from while the contact has no birthday
    // Set while the page itself writes the birthday fields, so their handlers leave them alone.
    bool m_filling = false;
    MultiEdit* m_age = nullptr;
    QComboBox* m_month = nullptr;
    ChoiceBox* m_day = nullptr;
    ChoiceBox* m_year = nullptr;
    MultiEdit* m_city = nullptr;
    MultiEdit* m_country = nullptr;
    ListGrid* m_dates = nullptr;
    std::vector<Memo> m_memos;
};
