#pragma once
// What the program says about itself in the help windows: its version, the date of its own
// executable, and the maker's web page and e-mail address (build settings).

#include <QString>
#include <optional>

namespace vh::ui {

// "Version 8.00".
QString versionText();

// The last-modified date of the program file as "June 5, 2004"; nullopt when it cannot be read.
std::optional<QString> programFileDate(const QString& programFile);

// "Version 8.00, (June 5, 2004)".
QString versionLine(const QString& date);

// The maker's web page as it is opened ("https://vardenholt.example.org/") and as it is shown
// ("vardenholt.example.org").
QString webAddress();
QString shownWebAddress();

// The maker's e-mail address, and the address that opens a new e-mail to it.
QString emailAddress();
QString mailtoAddress();

}  // namespace vh::ui
