/*
 * Supplies command icons: the desktop theme's icon where a theme name is mapped and the theme has
 * it, otherwise a drawn 16-pixel tile. The tile's colour and mark come from the glyph table, keyed
 * by the same command keys the toolbar and menus use.
 */
#include "gui/main/toolbar_icons.h"

#include <QPainter>
#include <QPixmap>

namespace vh::ui {

namespace {

struct Glyph {
    const char* key;
    const char* text;
    QColor colour;
};

// The desktop theme's icon for each command (freedesktop names); the glyph stands in for it.
struct ThemeName {
    const char* key;
    const char* name;
};
// Keys missing here (NewLoan, MaxLoan, BestLoan, Rent, Chart, SumChart) always get the drawn tile.
const ThemeName kThemeNames[] = {
    {"New", "document-new"},          {"Open", "document-open"},
    {"Save", "document-save"},        {"SaveAs", "document-save-as"},
    {"Print", "document-print"},      {"SetUp", "document-page-setup"},
    {"Calculator", "accessories-calculator"},
    {"ThisYear", "x-office-calendar"}, {"About", "help-about"},
    {"Disclaimer", "dialog-warning"}, {"Help", "help-contents"},
    {"Exit", "application-exit"},
};

// Each command a coloured tile with a short mark; related commands share a colour.
const Glyph kGlyphs[] = {
    {"New", "N", QColor(70, 110, 180)},        {"Open", "O", QColor(70, 110, 180)},
    {"Save", "S", QColor(70, 110, 180)},       {"SaveAs", "S+", QColor(70, 110, 180)},
    {"Print", "P", QColor(90, 90, 90)},        {"SetUp", "Ps", QColor(90, 90, 90)},
    {"NewLoan", "$", QColor(0, 128, 0)},       {"Calculator", "=", QColor(160, 90, 20)},
    {"MaxLoan", "Q", QColor(160, 90, 20)},     {"BestLoan", "AB", QColor(160, 90, 20)},
    {"Rent", "R", QColor(160, 90, 20)},        {"ThisYear", "12", QColor(0, 140, 160)},
    {"Chart", "/", QColor(130, 40, 130)},      {"SumChart", "%", QColor(130, 40, 130)},
    {"About", "i", QColor(0, 0, 128)},         {"Disclaimer", "!", QColor(170, 30, 30)},
    {"Help", "?", QColor(0, 0, 128)},         {"Exit", "X", QColor(90, 90, 90)},
};

}  // namespace

// An unknown key gets a grey tile marked with its first letter. The loop does not stop at a match,
// so a later entry with the same key would win. Two-character marks use 8-pixel type and single
// ones 11 pixels, to fit the tile; for example, "AB" is drawn at 8.
QIcon glyphIcon(const QString& key) {
    QColor colour(100, 100, 100);
    QString text = key.left(1);
    for (const Glyph& g : kGlyphs)
        if (key == QLatin1String(g.key)) {
            colour = g.colour;
            text = QString::fromUtf8(g.text);
        }
    QPixmap pix(16, 16);
    pix.fill(Qt::transparent);
    QPainter painter(&pix);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(130));
    painter.setBrush(colour);
    // The half-pixel offset puts the one-pixel outline on pixel centres, so antialiasing keeps it
    // sharp.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont f("DejaVu Sans");
    f.setPixelSize(text.size() > 1 ? 8 : 11);
    f.setBold(true);
    painter.setFont(f);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
    return QIcon(pix);
}

}  // namespace vh::ui

namespace vh::ui {

// fromTheme returns the drawn glyph when the theme lacks the named icon, so every key gets an
// image.
QIcon toolbarIcon(const QString& key) {
    for (const ThemeName& t : kThemeNames)
        if (key == QLatin1String(t.key)) return QIcon::fromTheme(QString::fromLatin1(t.name), glyphIcon(key));
    return glyphIcon(key);
}

}  // namespace vh::ui
