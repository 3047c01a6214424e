#pragma once
// The images of the toolbar buttons and menu items, by the toolbar key of their command: the
// desktop theme's icon where it has one, else a small drawn glyph that ships with the program.

#include <QIcon>
#include <QString>

namespace vh::ui {

QIcon toolbarIcon(const QString& key);
// The drawn glyph alone.
QIcon glyphIcon(const QString& key);

}  // namespace vh::ui
