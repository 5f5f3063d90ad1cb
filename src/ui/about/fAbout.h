#pragma once

#include "core/util/MemoryFigures.h"

#include <QDialog>

class AddressOpener;
class QGridLayout;

// The about box: the program's name and version, the computer's memory, and the buttons to the
// maker's web site and e-mail. `opener` takes the addresses (the desktop's browser and mail program
// when none is given).
class fAbout final : public QDialog {
    Q_OBJECT
public:
    explicit fAbout(const MemoryFigures& figures, QWidget* parent = nullptr, AddressOpener* opener = nullptr);

    // Opens the box modally on the computer's figures.
    static void run(QWidget* parent);

private:
    QWidget* buildPicturePanel();
    QWidget* buildProductLine();
    QWidget* buildMemoryPanel(const MemoryFigures& figures);
    QWidget* buildButtonBand();

    AddressOpener* m_opener;
};
