#pragma once
// What the year table shows: twelve rows of texts, the year's totals and its captions, as the
// editor reads them from the working file for a fill.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/entire_loan_labels.h"

namespace vh {

// The nine columns of the grid, left to right.
enum class TableColumn { MPN, PDate, MIP, MPP, MEP, MRP, MSP, BankPaidEscrow, MRescrow };
constexpr int kTableColumns = 9;
constexpr int kTableRows = 12;

struct TableRowView {
    bool filled = false;  // false: the row holds no payment and all its cells are empty
    long payNo = 0;
    int yearNo = 0;  // the row's own financial year (its colour)
    std::array<std::string, kTableColumns> texts;
};

struct YearTotalsView {
    std::string interest;  // lblMIPTotal
    std::string principal;  // lblMPPTotal
    std::string extra;      // lblMEPTotal
    std::string escrow;     // lblMSPTotal
    std::string bankPaid;   // lblBankPaidEscrowTotal
    std::string yearTotal;  // lblYearTotalPay (lblCalendarYearTotal in Calendar Year mode)
    std::optional<std::string> remaining;      // lblMRPRemain
    std::optional<std::string> escrowBalance;  // lblEscrowBalanceTotal
};

struct FinancialYearView {
    std::array<TableRowView, kTableRows> rows;
    int year = 0;                       // ShownYear: grid row 0's year, else the one before
    std::optional<std::string> banner;  // Label12
    std::optional<std::string> rate;     // txtRate, when grid row 0 holds a payment
    std::optional<std::string> payment;  // txtMonthPay, likewise
    std::optional<YearTotalsView> totals;
};

struct CalendarYearView {
    // VScroll2's maximum, set before the rows are read (a biweekly calendar year of 27 payments
    // needs 15 steps); nullopt leaves it.
    std::optional<int> scrollMaximum;
    bool found = false;    // the calendar year holds a payment: everything below is shown
    std::array<TableRowView, kTableRows> rows;
    int year = 0;          // ShownYear: the financial year of the calendar year's first payment
    std::string banner;    // "Calendar Year 2004 (Year 1 )"
    std::optional<YearTotalsView> totals;
    std::string totalCaption;  // Label17
};

// What the scroll bar's Change does before a fill, so that an edit is never lost to a scroll.
enum class FillGate {
    Fill,
    ApplyEdits,  // edits pending: the focus goes to the MSP cell of the current row, then Update
    StoreDate,   // a typed date pending: the focus goes to that row's MSP cell, which stores it
};

}  // namespace vh
