#pragma once
// The maker's web page and e-mail address: build settings (the CMake cache variables
// VARDENHOLT_WEB_ADDRESS and VARDENHOLT_EMAIL_ADDRESS, compiled into maker_addresses.cpp alone),
// empty unless a build gives them. A command that would open an address nobody set is shown
// disabled, with a tooltip that says so: an address nobody owns is never opened.

#include <QString>

namespace vh::ui {

struct MakerAddresses {
    QString web;    // "https://vardenholt.example.org/"; empty: none was given
    QString email;  // "vardenholt@example.org"; empty: none was given
};

// The addresses this program was built with.
MakerAddresses builtMakerAddresses();

// The web address as a caption shows it: "vardenholt.example.org".
QString shownWebAddress(const QString& web);

// A command that opens one of the addresses, as its menu item or button shows it.
struct AddressCommand {
    QString caption;  // ampersands doubled: an address has no access keys
    QString url;      // what it opens; empty: it is disabled
    QString toolTip;  // why it is disabled; empty while it works
};

// The web page: the shown address after `prefix` ("Visit Our Web Site: "), or, with none,
// "Visit Our Web Site" disabled.
AddressCommand webCommand(const MakerAddresses& maker, const QString& prefix);
// A new e-mail: "E-mail: " and the address, or, with none, "E-mail" disabled.
AddressCommand emailCommand(const MakerAddresses& maker);

// Gives a menu item or a button the command's caption, state and tooltip.
template <class Control>
void showCommand(Control* control, const AddressCommand& command) {
    control->setText(command.caption);
    control->setEnabled(!command.url.isEmpty());
    control->setToolTip(command.toolTip);
}

}  // namespace vh::ui
