#pragma once
// The figures a window shows (its entry fields and its result labels "lbl…"), for the check that
// none shows a number it cannot: "nan", "inf" or an exponent.

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

namespace vh::test {

// "name=text" of each field or label of `window` whose text is no plain figure; the fields named in
// `usersOwn` hold the user's own words (a description, a file name) and are left out.
inline QStringList figuresNotPlain(const QWidget* window, const QStringList& usersOwn = {}) {
    static const QRegularExpression notPlain("\\b(nan|inf|infinity)\\b|\\d[eE][-+]?\\d",
                                             QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    auto check = [&](const QWidget* w, const QString& text) {
        if (!usersOwn.contains(w->objectName()) && notPlain.match(text).hasMatch())
            found << w->objectName() + "=" + text;
    };
    for (const QLineEdit* e : window->findChildren<QLineEdit*>()) check(e, e->text());
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (l->objectName().startsWith("lbl")) check(l, l->text());
    return found;
}

}  // namespace vh::test
