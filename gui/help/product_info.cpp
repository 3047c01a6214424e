/*
 * Formats the program's version and its executable's last-modified date for the help windows.
 * programFileDate gives nullopt at the first step that fails, and callers then show placeholder
 * text.
 */
#include "gui/help/product_info.h"

#include <QDateTime>
#include <QFileInfo>

#include "core/common/date.h"
#include "core/common/version.h"
#include "core/engine/year_texts.h"

namespace vh::ui {

QString versionText() { return QString("Version ") + kVersionNumber; }

std::optional<QString> programFileDate(const QString& programFile) {
    if (programFile.isEmpty()) return std::nullopt;
    const QFileInfo info(programFile);
    if (!info.exists()) return std::nullopt;
    const QDate date = info.lastModified().date();
    if (!date.isValid()) return std::nullopt;
    // The Qt date is converted to the core date serial so formatLongDate can render it; a date the
    // core calendar rejects gives nullopt.
    const auto serial = serialFromCivil({date.year(), date.month(), date.day()});
    if (!serial) return std::nullopt;
    const std::string text = formatLongDate(*serial);
    if (text.empty()) return std::nullopt;
    return QString::fromStdString(text);
}

QString versionLine(const QString& date) { return versionText() + ", (" + date + ")"; }

}  // namespace vh::ui
