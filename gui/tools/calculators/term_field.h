#pragma once
// The term field `Y`: typed like any numeric field, but the calculator writes results into it
// that take two lines ("29.58 Years or" over "355 Months") or more than its width. Such a text
// is drawn wrapped over the field's height; a one-line text that fits is drawn as usual.

#include <QLineEdit>

namespace vh::ui {

class TermField : public QLineEdit {
    Q_OBJECT
public:
    explicit TermField(QWidget* parent = nullptr);

    // Whether the text is drawn wrapped rather than on one line.
    bool showsWrapped() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vh::ui
