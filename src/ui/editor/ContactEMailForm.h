#pragma once

#include "ui/editor/TwoListPage.h"

// The "Contact - E-mail / URLs" section: the e-mail list above and the URL list below, whose typed
// addresses are stored normalised.
class ContactEMailForm : public TwoListPage {
    Q_OBJECT
public:
    ContactEMailForm(EditorPageContext& context, QWidget* parent);

    ListGrid* emails() const { return upper(); }
    ListGrid* urls() const { return lower(); }
};
