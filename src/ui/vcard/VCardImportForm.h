#pragma once

#include "core/vcard/VCardImport.h"

#include <QDialog>

// "Quorvin - Import from vCard": how many contacts a vCard file holds and the names of the first
// ones, before they are added to the focused folder.
class VCardImportForm final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kShownNames = 10;

    VCardImportForm(const QString& fileName, const VCardImport::Preview& preview, const QString& folderName,
                    QWidget* parent = nullptr);
};
