/*
 * Shows the fixed warranty disclaimer through the given Messages, titled with the product's name.
 */
#include "gui/help/disclaimer.h"

#include "core/formats/loan_records.h"
#include "gui/platform/platform.h"

namespace vh::ui {

void showDisclaimer(Messages& messages) {
    messages.message("This program is distributed 'as is', without any warranty of any kind.", kProductName);
}

}  // namespace vh::ui
