#pragma once

#include "ui/editor/EditorPage.h"
#include "ui/pictures/PictureDialog.h"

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

    // Where "Insert a logo" gets its file and puts the logo; the picture dialog and the data
    // folder's "Data/Images" until set.
    void setLogoChooser(PictureDialog::Chooser chooser) { m_chooseLogo = std::move(chooser); }
    void setImagesFolder(const QString& folder) { m_imagesFolder = folder; }

    // "Insert a logo": the chosen picture, shrunk to the logo size, is saved as a BMP in the images
    // folder and becomes the contact's logo. A refusal says why and changes nothing.
    void insertLogo();
    // "Remove or Blank the logo": the page shows no logo; the logo's name and file stay as they are.
    void blankLogo();

private:
    QWidget* buildLogoArea();
    void showLogo();
    QString marketValueCaption() const;

    PictureDialog::Chooser m_chooseLogo;
    QString m_imagesFolder;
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
