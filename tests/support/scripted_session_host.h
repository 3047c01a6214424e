#pragma once
// The loan session's host as its tests drive it: queued answers and file names, and a record of
// what the windows would have been told and shown.

#include <deque>
#include <string>
#include <vector>

#include "core/session/old_format_conversion.h"
#include "core/session/session_host.h"

namespace vh::test {

class ScriptedHost : public SessionQuestions, public SessionView {
public:
    Reply askYesNoCancel(const std::string& question) override {
        asked.push_back(question);
        // An exhausted queue answers Cancel rather than popping an empty deque, so a test that
        // queues too few replies sees the session back out.
        if (replies.empty()) return Reply::Cancel;
        const Reply r = replies.front();
        replies.pop_front();
        return r;
    }
    std::string openFileName(const std::string& proposed) override { return dialog("open", proposed); }
    std::string saveFileName(const std::string& proposed) override { return dialog("save", proposed); }
    void message(const std::string& text) override { told.push_back(text); }
    // Messages and warnings go into the same list, so a test sees their order but not which kind
    // each was.
    void warning(const std::string& text) override { told.push_back(text); }
    std::string panelLoanType() const override { return "Fixed Rate"; }
    TermUnit panelTermUnit() const override { return TermUnit::Years; }
    void closeCharts() override {}
    void closeLoanWindows() override { ++windowsClosed; }
    void lockPanel(bool locked) override { panelLocked = locked; }
    void loadedChanged() override {}
    void resetPanel() override { ++panelResets; }
    void fileNameChanged() override {}
    void editStateChanged() override {}
    void showLoadedLoan(const LoadedLoan& loan) override { shownDescriptions.push_back(loan.description); }
    void showConvertedLoan(const ConvertedLoan&) override { ++conversionsShown; }
    void showUpdate(const RecomputeResult&) override { ++updatesShown; }
    void updateRefused(const std::string&) override { ++updatesRefused; }
    void showSaved() override {}

    std::deque<Reply> replies;
    std::deque<std::string> names;  // answers of the file dialogs, in order
    std::vector<std::string> asked;
    // Each entry is the kind and the proposed name joined by a colon, so "open:" means nothing was
    // proposed.
    std::vector<std::string> dialogs;  // "open" or "save", with the proposed name
    std::vector<std::string> told;
    std::vector<std::string> shownDescriptions;
    int windowsClosed = 0;
    int panelResets = 0;
    int conversionsShown = 0;
    int updatesShown = 0;
    int updatesRefused = 0;
    bool panelLocked = false;

private:
    // Every request is recorded, even when no name is queued; with the queue empty the answer is
    // the empty string.
    std::string dialog(const std::string& kind, const std::string& proposed) {
        dialogs.push_back(kind + ":" + proposed);
        if (names.empty()) return {};
        std::string n = names.front();
        names.pop_front();
        return n;
    }
};

}  // namespace vh::test
