/*
 * Turns the addresses given by the build into command captions, URLs and tooltips. An empty
 * address gives a disabled command with a tooltip saying none was given. A set address gives a
 * caption with its ampersands doubled and a URL to open.
 */
#include "gui/base/maker_addresses.h"

#include <QRegularExpression>

// Given by the build, on this file alone so that changing them rebuilds little.
#if !defined(VARDENHOLT_WEB_ADDRESS) || !defined(VARDENHOLT_EMAIL_ADDRESS)
#error "the build defines VARDENHOLT_WEB_ADDRESS and VARDENHOLT_EMAIL_ADDRESS"
#endif

namespace vh::ui {

namespace {

// Each & is doubled so Qt shows it as a character rather than taking the next letter as an access
// key.
QString literal(QString text) { return text.replace('&', "&&"); }

}  // namespace

MakerAddresses builtMakerAddresses() {
    return {QStringLiteral(VARDENHOLT_WEB_ADDRESS), QStringLiteral(VARDENHOLT_EMAIL_ADDRESS)};
}

QString shownWebAddress(const QString& web) {
    QString shown = web;
    shown.remove(QRegularExpression("^https?://"));
    while (shown.endsWith('/')) shown.chop(1);
    return shown;
}

AddressCommand webCommand(const MakerAddresses& maker, const QString& prefix) {
    if (maker.web.isEmpty())
        return {"Visit Our Web Site", {}, "No web address was given when this program was built."};
    return {literal(prefix + shownWebAddress(maker.web)), maker.web, {}};
}

AddressCommand emailCommand(const MakerAddresses& maker) {
    if (maker.email.isEmpty()) return {"E-mail", {}, "No e-mail address was given when this program was built."};
    return {literal("E-mail: " + maker.email), "mailto:" + maker.email, {}};
}

}  // namespace vh::ui
