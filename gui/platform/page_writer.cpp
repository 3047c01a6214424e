/*
 * Paints a report's text and images onto a paged device, keeping a pen position in the painter's
 * scaled units. The public constructor begins painting; the private measuring one runs the same
 * layout without painting and records the widest line. fitWidthOf uses it to compose the report
 * once and choose a scale before anything is drawn. After a device failure every drawing call
 * returns at once, and finish ends the painter and tells whether any step failed.
 */
#include "gui/platform/page_writer.h"

#include <QPagedPaintDevice>
#include <algorithm>

namespace vh::ui {

PageWriter::PageWriter(QPagedPaintDevice* device) : device_(device), font_("Arial", 10), metrics_(font_, device) {
    font_.setStyleHint(QFont::SansSerif);
    area_ = device->pageLayout().paintRectPixels(device->logicalDpiX());
    // When painting cannot begin, scale and font are never applied and every later call returns
    // early.
    if (!painter_.begin(device)) {
        failed_ = true;
        return;
    }
    setScale(1);
    applyFont();
}

PageWriter::PageWriter(QPagedPaintDevice* device, Measuring)
    : device_(device), font_("Arial", 10), metrics_(font_, device), measuring_(true) {
    font_.setStyleHint(QFont::SansSerif);
    area_ = device->pageLayout().paintRectPixels(device->logicalDpiX());
    setScale(1);
    applyFont();
}

void PageWriter::setScale(qreal scale) {
    scale_ = scale;
    // The sheet's size is kept in painter units: at scale 0.5, an area 1000 pixels wide gives
    // width_ 2000.
    width_ = area_.width() / scale;
    height_ = area_.height() / scale;
    if (measuring_ || failed_) return;
    painter_.resetTransform();
    painter_.scale(scale, scale);
}

void PageWriter::fitWidthOf(const std::function<void(PrintSurface&)>& report) {
    // Only a document not yet begun can be scaled as a whole.
    if (failed_ || measuring_ || page_ > 1 || y_ > 0 || penX_ > 0) return;
    // The trial runs at scale 1 on the same device, so its widest_ is in unscaled pixels,
    // comparable with area_.
    PageWriter trial(device_, Measuring{});
    report(trial);
    const qreal room = area_.width() * (1 - kSpareWidth);
    // With an area 1000 pixels wide the room is 970; a widest line of 1200 gives scale 970 / 1200,
    // about 0.81, while one of 900 keeps scale 1.
    setScale(trial.widest_ > room ? room / trial.widest_ : 1.0);
}

void PageWriter::applyFont() {
    metrics_ = QFontMetricsF(font_, device_);
    if (!failed_ && !measuring_) painter_.setFont(font_);
}

void PageWriter::setFontName(const std::string& name) {
    font_.setFamily(QString::fromStdString(name));
    applyFont();
}

void PageWriter::setFontSize(int points) {
    if (points > 0) font_.setPointSize(points);
    applyFont();
}

void PageWriter::setBold(bool bold) {
    font_.setBold(bold);
    applyFont();
}

void PageWriter::makeRoom(qreal height) {
    // A line at the top of a sheet never breaks the page, so a line taller than the sheet still
    // prints rather than looping.
    if (y_ > 0 && y_ + height > height_) newPage();
}

void PageWriter::printAt(int column, const std::string& text) {
    if (failed_) return;
    makeRoom(metrics_.lineSpacing());
    // Column 1 and anything below it map to x 0; column 5 starts four average character widths in.
    qreal x = std::max(0, column - 1) * metrics_.averageCharWidth();
    // A text that would start inside the previous one keeps a space's distance from it.
    if (penX_ > 0 && x < penX_ + metrics_.horizontalAdvance(' ') / 2) x = penX_ + metrics_.horizontalAdvance(' ');
    const QString t = QString::fromStdString(text);
    // Text is drawn on its baseline, one ascent below the top of the line.
    if (!measuring_) painter_.drawText(QPointF(x, y_ + metrics_.ascent()), t);
    penX_ = x + metrics_.horizontalAdvance(t);
    widest_ = std::max(widest_, penX_);
}

void PageWriter::endLine() {
    if (failed_) return;
    makeRoom(metrics_.lineSpacing());
    y_ += metrics_.lineSpacing();
    penX_ = 0;
}

void PageWriter::newPage() {
    if (failed_) return;
    // A measuring writer counts sheets without asking the device for them.
    if (!measuring_ && !device_->newPage()) {
        failed_ = true;
        return;
    }
    ++page_;
    y_ = 0;
    penX_ = 0;
}

void PageWriter::printImage(const QImage& image) {
    if (failed_ || measuring_ || image.isNull()) return;
    if (penX_ > 0) endLine();
    const qreal room = y_ > 0 ? height_ - y_ : height_;
    // The image is sized to fill the printable area as far as its aspect ratio allows, and the
    // size is not capped at the image's own size.
    QSizeF size = QSizeF(image.size()).scaled(QSizeF(width_, height_), Qt::KeepAspectRatio);
    // An image taller than what is left of the sheet goes to the top of a new sheet.
    if (size.height() > room) newPage();
    painter_.drawImage(QRectF(QPointF(0, y_), size), image);
    y_ += size.height();
}

bool PageWriter::finish() {
    // The painter is active only when begin succeeded, so a writer that failed from the start just
    // reports the failure.
    if (painter_.isActive() && !painter_.end()) failed_ = true;
    return !failed_;
}

}  // namespace vh::ui
