#pragma once
// The disclaimer message, shown by the Help menu, the toolbar and the About window alike.

namespace vh::ui {

class Messages;

void showDisclaimer(Messages& messages);

}  // namespace vh::ui
