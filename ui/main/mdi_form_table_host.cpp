// What the year table asks of the main window after it recomputed the schedule.

#include "ui/main/mdi_form.h"
#include "ui/main/year_buttons.h"

namespace vh::ui {

void MDIForm1::enableYearButtons(int count) { yearButtons()->enableYears(count, true); }

}  // namespace vh::ui
