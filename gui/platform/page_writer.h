#pragma once
// A report painted onto the sheets of a printer or a PDF file: texts at character columns of
// the current font's average character width from the left margin, lines advancing by the
// font's line spacing, a new sheet when the next line would run past the bottom. The widest line
// of a report measured first sets how much the whole report is scaled down to fit the sheet.

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

#include "gui/platform/platform.h"

class QPagedPaintDevice;

namespace vh::ui {

class PageWriter : public PrintSurface {
public:
    // The share of the printable width kept free right of a report's widest line.
    static constexpr qreal kSpareWidth = 0.03;

    explicit PageWriter(QPagedPaintDevice* device);

    void setFontName(const std::string& name) override;
    void setFontSize(int points) override;
    void setBold(bool bold) override;
    void printAt(int column, const std::string& text) override;
    void endLine() override;
    int pageNumber() const override { return page_; }
    void newPage() override;
    bool failed() const override { return failed_; }
    void printImage(const QImage& image) override;
    void fitWidthOf(const std::function<void(PrintSurface&)>& report) override;

    // Ends the document; false when the device failed at any point.
    bool finish();

private:
    struct Measuring {};
    // Composes without painting, keeping the right end of the widest line.
    PageWriter(QPagedPaintDevice* device, Measuring);
    void setScale(qreal scale);
    // The current font taken up by the painter and the metrics.
    void applyFont();
    // Starts a new sheet when `height` more would run past the bottom of this one.
    void makeRoom(qreal height);

    QPagedPaintDevice* device_;
    QPainter painter_;
    QFont font_;
    QFontMetricsF metrics_;  // of the current font on the device
    QRectF area_;       // a sheet's printable area, in device pixels
    qreal scale_ = 1;
    qreal width_ = 0;   // of a sheet's printable area, in the painter's units
    qreal height_ = 0;
    qreal y_ = 0;       // top of the current line
    qreal penX_ = 0;    // end of the last text on the current line
    int page_ = 1;
    bool failed_ = false;
    bool measuring_ = false;
    qreal widest_ = 0;  // the right end of the widest line so far, unscaled
};

}  // namespace vh::ui
