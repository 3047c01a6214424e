#pragma once
// What the two chart windows share: a borderless child of the main window's area, 15,000 twips
// high and placed 2,000 twips above the visible area, where the print head lies hidden; the
// print tail lies hidden below the visible part; the area does not scroll while a chart is in
// it. The "X" button closes the window; the print button asks for the window to be printed.

#include <QImage>
#include <QWidget>

class QMdiArea;
class QMdiSubWindow;
class QPlainTextEdit;
class QPushButton;

namespace vh::ui {

class ChartWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 800;         // as wide as the year table it covers
    static constexpr int kContentWidth = 780;  // what the content spans, right edge included
    static constexpr int kHeight = 1000;      // 15,000 twips
    static constexpr int kVisibleTop = 133;   // 2,000 twips
    static constexpr int kVisibleHeight = 460;  // what the main window's area shows

    QPlainTextEdit* printHead() const { return head_; }
    QPlainTextEdit* printTail() const { return tail_; }
    QPushButton* closeButton() const { return Command1_; }
    QPushButton* printButton() const { return print_; }
    // The whole window as printing takes it: head, visible part and tail, whatever of it the
    // main window's area shows.
    QImage fullImage();
    // The window as it is printed: the head and tail texts shown, the "X" and print buttons
    // hidden; afterwards the window is as it was.
    QImage printedImage(const QString& head, const QString& tail);

signals:
    void printRequested();

protected:
    ChartWindow(const QString& name, const QString& caption, const QString& headName, const QString& tailName,
                const QString& printName, const QString& printCaption, QWidget* parent);

private:
    QPlainTextEdit* head_ = nullptr;
    QPlainTextEdit* tail_ = nullptr;
    QPushButton* Command1_ = nullptr;
    QPushButton* print_ = nullptr;
};

// Shows a chart window in the main window's area at its place, the area's scroll bars hidden
// and its wheel dropped until the last chart closes; the sub-window is deleted when it closes.
QMdiSubWindow* openChartWindow(QMdiArea* area, ChartWindow* window);

}  // namespace vh::ui
