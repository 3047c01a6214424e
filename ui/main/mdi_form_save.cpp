// Save: until the file commands arrive it only applies the table's pending Update and clears
// its unsaved state.

#include "ui/main/mdi_form.h"
#include "ui/yeartable/month_display.h"

namespace vh::ui {

bool MDIForm1::Save1() {
    if (MonthDisplay* table = yearTable()) {
        if (table->updatePending()) table->cmdUpdate_Click();
        table->markSaved();
    }
    return true;
}

}  // namespace vh::ui
