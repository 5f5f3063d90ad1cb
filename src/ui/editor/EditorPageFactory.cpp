#include "ui/editor/EditorPageFactory.h"

#include "core/editor/EditorSections.h"
#include "ui/editor/AddressForm.h"
#include "ui/editor/GeneralNotesForm.h"
#include "ui/editor/PlaceholderPage.h"
#include "ui/editor/WorkCompanyForm.h"
#include "ui/editor/WorkJobForm.h"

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
    case EditorSections::kGeneralNotes:
        return new GeneralNotesForm(context, parent);
    default:
        if (EditorSections::isSection(page))
            return new PlaceholderPage(EditorSections::caption(page), context, parent);
        return nullptr;
    }
}
