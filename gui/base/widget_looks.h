#pragma once
// A widget's font and text colour set from code, where a window's design asks for them.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace vh::ui {

inline QFont boldFont(QFont f) {
    f.setBold(true);
    return f;
}

inline void setTextColour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

}  // namespace vh::ui
