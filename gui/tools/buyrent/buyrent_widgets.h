#pragma once
// The pieces both buy-vs-rent windows are drawn with, and the rules their fields share.

#include <QRect>
#include <QString>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

namespace vh::ui::buyrent {

// A caption to the left of a field or figure.
QLabel* caption(QWidget* parent, const QString& text, const QRect& at);
// An entry field, right-aligned as amounts are.
QLineEdit* entry(QWidget* parent, const char* name, const QRect& at);
// A computed figure: right-aligned in a sunken box.
QLabel* figure(QWidget* parent, const char* name, const QRect& at, const QString& text = "$0.00");
// A caption and the place of the control it names, beside it.
struct CaptionedRow {
    QLabel* caption;
    QRect at;
};
// The entry field or the figure of a row, named after its caption.
QLineEdit* entry(QWidget* parent, const char* name, const CaptionedRow& row);
QLabel* figure(QWidget* parent, const char* name, const CaptionedRow& row);
// A help or note text, wrapped; hidden unless `shown`.
QLabel* note(QWidget* parent, const char* name, const QString& text, const QRect& at, bool shown = false);

// What an amount field shows when it is left: money text, "$0.00" for a text that is no number
// or no amount of money.
QString moneyOrZero(const QString& text);
// What a rate field shows when it is left: its text, "0" for a text that is no number.
QString numberOrZero(const QString& text);

// A released key that counts as a key released in a field: not one that moved the focus there
// (Tab, Enter) nor a modifier on its own.
bool isTypingRelease(const QKeyEvent* event);

// Sets a text only when it differs, so that an unchanged figure sends no change.
void setText(QLineEdit* field, const QString& text);
void setText(QLabel* label, const QString& text);

}  // namespace vh::ui::buyrent
