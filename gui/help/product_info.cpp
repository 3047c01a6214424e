#include "gui/help/product_info.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/common/date.h"
#include "core/common/version.h"
#include "core/engine/year_texts.h"

// Given by the build: the cache variables VARDENHOLT_WEB_ADDRESS and VARDENHOLT_EMAIL_ADDRESS,
// set on this file alone so that changing them rebuilds little.
#if !defined(VARDENHOLT_WEB_ADDRESS) || !defined(VARDENHOLT_EMAIL_ADDRESS)
#error "the build defines VARDENHOLT_WEB_ADDRESS and VARDENHOLT_EMAIL_ADDRESS"
#endif

namespace vh::ui {

QString versionText() { return QString("Version ") + kVersionNumber; }

std::optional<QString> programFileDate(const QString& programFile) {
    if (programFile.isEmpty()) return std::nullopt;
    const QFileInfo info(programFile);
    if (!info.exists()) return std::nullopt;
    const QDate date = info.lastModified().date();
    if (!date.isValid()) return std::nullopt;
    const auto serial = serialFromCivil({date.year(), date.month(), date.day()});
    if (!serial) return std::nullopt;
    const std::string text = formatLongDate(*serial);
    if (text.empty()) return std::nullopt;
    return QString::fromStdString(text);
}

QString versionLine(const QString& date) { return versionText() + ", (" + date + ")"; }

QString webAddress() { return QStringLiteral(VARDENHOLT_WEB_ADDRESS); }

QString shownWebAddress() {
    QString shown = webAddress();
    shown.remove(QRegularExpression("^https?://"));
    while (shown.endsWith('/')) shown.chop(1);
    return shown;
}

QString emailAddress() { return QStringLiteral(VARDENHOLT_EMAIL_ADDRESS); }

QString mailtoAddress() { return "mailto:" + emailAddress(); }

}  // namespace vh::ui
