#pragma once
// The row of thirty year buttons framed by the two paging arrows. The caption of a button is the
// financial year it opens; paging moves all captions by thirty.

#include <QWidget>
#include <array>

class QPushButton;
class QToolButton;

namespace vh::ui {

class YearButtons : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCount = 30;

    explicit YearButtons(QWidget* parent = nullptr);

    QPushButton* button(int i) const { return buttons_[static_cast<std::size_t>(i)]; }
    QToolButton* back() const { return back_; }
    QToolButton* forward() const { return forward_; }

    // The year in a button's caption, 0 when the caption is no number.
    int yearOf(int i) const;
    void resetCaptions();       // "1" to "30"
    void shiftCaptions(int by);  // paging: every caption moves by `by`
    // A button is enabled while its caption is one of the loan's `years` financial years, also
    // after paging; the arrows follow `arrows`.
    void enableYears(int years, bool arrows);
    // No loan: every button disabled and the captions back to "1" to "30".
    void disableAll();

signals:
    void yearClicked(int index);
    void backClicked();
    void forwardClicked();
    // A table key (Page Up/Down, Up, Down, Home, End, F12) pressed while a year button has the focus.
    void tableKey(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyYears();

    std::array<QPushButton*, kCount> buttons_{};
    int years_ = 0;
    QToolButton* back_;
    QToolButton* forward_;
};

}  // namespace vh::ui
