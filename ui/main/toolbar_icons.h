#pragma once
// Small drawn images for the toolbar buttons, by the button's key.

#include <QIcon>
#include <QString>

namespace vh::ui {

QIcon toolbarIcon(const QString& key);

}  // namespace vh::ui
