#pragma once

#include "ui/editor/EditorPage.h"
#include "ui/editor/PageClock.h"

#include <string_view>
#include <vector>

class ChoiceBox;
class MultiEdit;
class QComboBox;
class QGridLayout;

// The "Profile - Main" section: gender and marriage, body measurements with their units, looks,
// nationality, and when the contact was last talked to and seen.
class ProfileMainForm : public EditorPage {
    Q_OBJECT
public:
    ProfileMainForm(EditorPageContext& context, QWidget* parent, PageClock now = systemNow);
    void store() override;
    QWidget* firstField() override;

private:
    template <typename Field> struct Binding {
        std::string_view field;
        Field* control;
    };
    struct UnitBinding {
        std::string_view field;
        QComboBox* box;
        int shown; // the position shown on loading: a stored code no unit has shows as none
    };

    MultiEdit* addText(const char* objectName, std::string_view field);
    ChoiceBox* addChoice(const char* objectName, std::string_view field, const QStringList& choices);
    MultiEdit* addMeasure(const char* objectName, std::string_view field);
    QComboBox* addUnit(const char* objectName, std::string_view field, const QStringList& units);
    MultiEdit* addDate(const char* objectName, std::string_view field);
    QWidget* dateWithButtons(MultiEdit* date, const char* name);
    void keepMeasuresPositive();

    PageClock m_now;
    std::vector<Binding<MultiEdit>> m_texts;
    std::vector<Binding<ChoiceBox>> m_choices;
    std::vector<Binding<MultiEdit>> m_measures;
    std::vector<UnitBinding> m_units;
    std::vector<Binding<MultiEdit>> m_dates;
};
