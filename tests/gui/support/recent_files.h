#pragma once
// The recent files the File menu of a main window shows, by caption, in their order.

#include <QAction>
#include <QString>
#include <QStringList>

#include "core/formats/config_file.h"
#include "gui/main/mdi_form.h"

namespace vh::test {

inline QStringList recentCaptions(const ui::MDIForm1& window) {
    QStringList shown;
    for (int k = 1; k <= kRecentFileCount; ++k) {
        QAction* a = window.action(QString("MRecentFile%1").arg(k));
        if (a->isVisible()) shown << a->text();
    }
    return shown;
}

}  // namespace vh::test
