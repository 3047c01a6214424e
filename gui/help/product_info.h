#pragma once
// What the program says about itself in the help windows: its version and the date of its own
// executable (the maker's addresses are gui/base/maker_addresses.h).

#include <QString>
#include <optional>

namespace vh::ui {

// "Version 8.00".
QString versionText();

// The last-modified date of the program file as "June 5, 2004"; nullopt when it cannot be read.
std::optional<QString> programFileDate(const QString& programFile);

// "Version 8.00, (June 5, 2004)".
QString versionLine(const QString& date);

}  // namespace vh::ui
