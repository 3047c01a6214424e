/*
 * Converts the clock's current date to the loan files' day count, or 0.
 */
#include "gui/platform/platform.h"

namespace vh::ui {

DateValue todayFrom(const Clock& clock) {
    const QDate d = clock.now().date();
    return serialFromCivil({d.year(), d.month(), d.day()}).value_or(0);
}

}  // namespace vh::ui
