/*
 * Maps a section number to a newly built editor page: 0 to 11 have a page class each, and every
 * other number, negative ones included, gives nullptr. For example, 4 builds the ContactTelForm.
 */
#include "ui/editor/EditorPageFactory.h"

#include "ui/editor/AddressForm.h"
#include "ui/editor/ContactEMailForm.h"
#include "ui/editor/ContactTelForm.h"
#include "ui/editor/FamilyMembersForm.h"
#include "ui/editor/FinancialinfoForm.h"
#include "ui/editor/GeneralNotesForm.h"
#include "ui/editor/HolidaysForm.h"
#include "ui/editor/ProfileDetailsForm.h"
#include "ui/editor/ProfileMainForm.h"
#include "ui/editor/WorkCompanyForm.h"
#include "ui/editor/WorkJobForm.h"

// The numbers are agreed with the caller, so changing a case here means changing them there too. A
// page belongs to the given parent in the Qt way; with a null parent the caller has to delete it.
EditorPage* EditorPageFactory::create(int page, EditorPageContext& context, QWidget* parent) {
    switch (page) {
    case 0:
        return new HomeAddressForm(context, parent);
    case 1:
        return new WorkAddressForm(context, parent);
    case 2:
        return new WorkJobForm(context, parent);
    case 3:
        return new WorkCompanyForm(context, parent);
    case 4:
        return new ContactTelForm(context, parent);
    case 5:
        return new ContactEMailForm(context, parent);
    case 6:
        return new ProfileMainForm(context, parent);
    case 7:
        return new ProfileDetailsForm(context, parent);
    case 8:
        return new FamilyMembersForm(context, parent);
    case 9:
        return new HolidaysForm(context, parent);
    case 10:
        return new FinancialinfoForm(context, parent);
    case 11:
        return new GeneralNotesForm(context, parent);
    default:
        return nullptr;
    }
}
