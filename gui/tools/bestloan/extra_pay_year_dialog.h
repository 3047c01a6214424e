#pragma once
// frmExtraPayYear: asks whether an extra payment double-clicked in the selector repeats for the
// rest of the shown year or in every later payment. It stores nothing itself; the selector does.

#include <QWidget>

#include "core/tools/bestloan/selector_records.h"

class QLabel;
class QPushButton;

namespace vh::ui {

class frmExtraPayYear : public QWidget {
    Q_OBJECT
public:
    explicit frmExtraPayYear(bestloan::Loan loan, QWidget* parent = nullptr);

signals:
    // "This Year Only" (false) or "EveryYear" (true); the dialog closes after it.
    void repeatChosen(bool everyYear);
    // Cancel or the window frame's close: nothing is stored.
    void cancelled();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void choose(bool everyYear);

    QLabel* question_ = nullptr;
    QPushButton* thisYearButton_ = nullptr;
    QPushButton* everyYearButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    bool answered_ = false;
};

}  // namespace vh::ui
