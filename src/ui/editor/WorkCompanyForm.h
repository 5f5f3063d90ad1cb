#pragma once

#include "ui/editor/EditorPage.h"

class ChoiceBox;
class LogoView;
class MultiEdit;
class QAction;
class QLabel;

// The "Work - Company" section: the employer with its logo, dates, stock data and market value.
class WorkCompanyForm : public EditorPage {
    Q_OBJECT
public:
    WorkCompanyForm(EditorPageContext& context, QWidget* parent);
    void store() override;
    QWidget* firstField() override;

private:
    QWidget* buildLogoArea();
    void showLogo();
    QString marketValueCaption() const;

    LogoView* m_logo = nullptr;
    QAction* m_insertLogo = nullptr;
    QAction* m_removeLogo = nullptr;
    QAction* m_showLogo = nullptr;
    MultiEdit* m_name = nullptr;
    MultiEdit* m_employedSince = nullptr;
    MultiEdit* m_established = nullptr;
    MultiEdit* m_sector = nullptr;
    ChoiceBox* m_type = nullptr;
    MultiEdit* m_stockSymbol = nullptr;
    ChoiceBox* m_market = nullptr;
    MultiEdit* m_marketValue = nullptr;
    MultiEdit* m_chief = nullptr;
};
