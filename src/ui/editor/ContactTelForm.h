#pragma once

#include "ui/editor/TwoListPage.h"

// The "Contact - Phone / ICQ" section: the telephone list above, with the dialing-code lookup, and
// the ICQ list below.
class ContactTelForm : public TwoListPage {
    Q_OBJECT
public:
    ContactTelForm(EditorPageContext& context, QWidget* parent);

    ListGrid* telephones() const { return upper(); }
    ListGrid* icqs() const { return lower(); }

    // Shows the dialing codes and puts the chosen one into the focused telephone row.
    void lookUpCountryCode();
};
