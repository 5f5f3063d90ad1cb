#include "ui/shell/AttachedParts.h"

#include "ui/shell/AddressBookForm.h"

// Each part connects to the window's actions and sets the hooks it serves; parts not built yet leave
// their commands inert.
void attachParts(AddressBookForm& form) {
    Q_UNUSED(form);
}
