#pragma once
// frmReadme: the read-me document built into the program, under a line with the product's
// name, version and date. Its width is fixed; its height is the user's.

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace vh::ui {

class frmReadme : public QWidget {
    Q_OBJECT
public:
    // The program file's date goes into the title line.
    explicit frmReadme(const QString& programFile, QWidget* parent = nullptr);

    // The document as it is built into the program.
    static QString document();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* ReadmeTitle_ = nullptr;
    QPlainTextEdit* Text1_ = nullptr;
};

}  // namespace vh::ui
