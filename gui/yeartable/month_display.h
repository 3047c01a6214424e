#pragma once
// The year table: twelve consecutive payments of the current loan read from the working file,
// with the totals of the year, the figures of the entire loan and the year's rate and payment.
// Every fill reads the working file afresh; the grid keeps no rows of its own.

#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>

#include "core/engine/entire_loan_labels.h"
#include "core/engine/extra_payment_range.h"
#include "core/engine/recompute.h"
#include "core/formats/loan_records.h"
#include "core/yeartable/year_table_editor.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vh::ui {

struct AppState;
class EntryConventions;
class YearTableHost;

class MonthDisplay : public QWidget {
    Q_OBJECT
public:
    enum Column { MPN, PDate, MIP, MPP, MEP, MRP, MSP, BankPaidEscrow, MRescrow, kColumns };
    static constexpr int kRows = 12;

    MonthDisplay(AppState& state, YearTableHost& host, QWidget* parent = nullptr);
    ~MonthDisplay() override;

    // Reads the loan's header and summary, writes its terms back into the loan panel and locks it.
    void load();

    // Selects a mode in comboTotal ("Financial Year" or "Calendar Year") and performs its click.
    void selectMode(const QString& mode);
    // A year chosen (a year button, today's year): shown from its first payment in Financial Year.
    void showFinancialYear(int year);
    bool calendarMode() const;

    // The financial-year fill (VScroll1's Change).
    void VScroll1_Change();
    // The year totals of ShownYear.
    void DisplayYearlyTotal();
    // The calendar-year fill for the year chosen in comboYear.
    void DisplayCalendarYearTotal();

    QScrollBar* vscroll1() const { return vscroll1_; }
    QScrollBar* vscroll2() const { return vscroll2_; }
    // Sets VScroll1 and fills, also when the value does not change.
    void scrollTo(int value);
    int scrollValue() const;
    int scrollMaximum() const;
    void setScrollMaximum(int maximum);

    // The captions and locks of a reverse mortgage (repeated by the year buttons on every opening).
    void relabelForReverseMortgage();
    bool isReverseMortgage() const { return editor_.loan().reverseMortgage; }
    // The table's rules: the year shown, the keys' answers.
    const YearTableEditor& editor() const { return editor_; }

    QLineEdit* cell(Column column, int row) const { return cells_[column][static_cast<std::size_t>(row)]; }
    void focusRow(int row);
    void highlightRow(int row);
    void restoreRowColours(int row);
    bool isRowHighlighted(int row) const;
    QString bannerText() const;
    // Pending amortization edits (cmdUpdate) and changes not yet saved (cmdSave): the loan
    // session's state, which the two buttons show.
    bool updatePending() const;
    bool hasUnsavedChanges() const;
    void syncEditState();
    // What a save does to the table once its pending Update has run: back to Financial Year,
    // Undo disabled.
    void showSaved();
    // Update through the loan session, which has the table show the result (showUpdate) or
    // the refusal. Nothing changes when it fails.
    void cmdUpdate_Click();
    void showUpdate(const RecomputeResult& result);
    void showUpdateRefused(const QString& error);
    // Opens the extra-payment dialog (cmdExtraPayOption); only in Financial Year mode and not for
    // a reverse mortgage. A dialog already open is brought forward.
    void showExtraPaymentDialog();
    // The dialog's OK: the extra payment written to the range, then Update.
    ExtraPaymentRangeResult applyExtraPaymentRange(ExtraPaymentRequest request);
    void cmdUndo_Click();
    void cmdSave_Click();

signals:
    // An Update finished and the table shows its result.
    void updated();
    // An Update could not be done (the working file unreadable or unwritable, figures out of
    // range); the edits stay pending and the file as it was.
    void updateFailed(const QString& error);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrid();
    void buildTotals();
    void buildFrames();
    QLabel* addHeader(const char* name, const char* caption, int x, int w);
    QLabel* addTotal(const char* name, int x, int w);
    QLabel* addCaption(QWidget* parent, const char* name, const char* caption, int x, int y, int w, int h);
    QLabel* addValue(QWidget* parent, const char* name, int x, int y, int w);

    void comboTotal_Click();
    void comboYear_Click();
    void bannerClicked();
    bool tableKey(QWidget* from, int key);
    void setRowTexts(int row, const TableRowView& data);
    void clearRow(int row);
    void setRowTextColour(int row, const QColor& colour);
    void setHeaderColour(const QColor& colour, bool calendar);
    void applyCellLocks();
    void showEntireLoanLabels(const EntireLoanLabels& labels);
    void showTotals(const YearTotalsView& totals, bool calendar);
    int cellRow(QObject* widget, Column* column = nullptr) const;
    int focusedDateRow() const;

    // Editing (month_display_edits.cpp): the editor's answers shown.
    void connectEdits();
    void showAnswer(QLineEdit* field, const EditAnswer& answer);
    void cellChanged(Column column, int row);
    void cellKeyReleased(Column column, int row, int key);
    void cellLeft(Column column, int row);
    void cellDoubleClicked(Column column, int row);
    void lowerFieldEntered(QLineEdit* field, bool newEntry);
    void lowerFieldKeyReleased(QLineEdit* field, int key);
    void rateChanged();
    void paymentChanged();
    void fieldLeft(QLineEdit* field);
    void applyTabStops();

    AppState& state_;
    YearTableHost& host_;
    YearTableEditor editor_;
    EntryConventions* conventions_ = nullptr;
    std::array<std::array<QLineEdit*, kRows>, kColumns> cells_{};
    std::array<QLabel*, kColumns> headers_{};

    QLabel* Label12_ = nullptr;  // the banner
    QPushButton* cmdClose_ = nullptr;
    QComboBox* comboTotal_ = nullptr;
    QLabel* lblComboTotalYear_ = nullptr;
    QComboBox* comboYear_ = nullptr;
    QLabel* lblMIPTotal_ = nullptr;
    QLabel* lblMPPTotal_ = nullptr;
    QLabel* lblMEPTotal_ = nullptr;
    QLabel* lblMRPRemain_ = nullptr;
    QLabel* lblMSPTotal_ = nullptr;
    QLabel* lblBankPaidEscrowTotal_ = nullptr;
    QLabel* lblEscrowBalanceTotal_ = nullptr;

    QGroupBox* Frame3_ = nullptr;
    QLabel* Label14_ = nullptr;
    QLabel* Label16_ = nullptr;
    QLabel* Label18_ = nullptr;
    QLabel* Label7_ = nullptr;
    QLabel* lblInterestPayment_ = nullptr;
    QLabel* lblTotalPayment_ = nullptr;
    QLabel* lblInterestSaved_ = nullptr;
    QLabel* lblTermReduction_ = nullptr;

    QGroupBox* Frame2_ = nullptr;
    QLabel* Label10_ = nullptr;
    QLabel* Label11_ = nullptr;
    QLabel* Label8_ = nullptr;
    QLineEdit* txtRate_ = nullptr;
    QLineEdit* txtMonthPay_ = nullptr;
    QLabel* lblYearTotalPay_ = nullptr;

    QGroupBox* FrameCalendarYearTotal_ = nullptr;
    QLabel* Label17_ = nullptr;
    QLabel* lblCalendarYearTotal_ = nullptr;

    QGroupBox* Frame1_ = nullptr;
    QPushButton* cmdExtraPayOption_ = nullptr;
    QPushButton* cmdUndo_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdCloseFile_ = nullptr;
    QPushButton* cmdUpdate_ = nullptr;
    QPushButton* Command1_ = nullptr;
    QScrollBar* vscroll1_ = nullptr;
    QScrollBar* vscroll2_ = nullptr;

    QPointer<QWidget> extraPaymentDialog_;
};

}  // namespace vh::ui
