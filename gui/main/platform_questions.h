#pragma once
// The loan session's questions put to the user through the platform's message boxes and the
// loan file dialog.

#include "core/session/session_host.h"

namespace vh::ui {

struct Platform;

class PlatformQuestions : public SessionQuestions {
public:
    explicit PlatformQuestions(Platform& platform) : platform_(platform) {}

    Reply askYesNoCancel(const std::string& question) override;
    std::string openFileName(const std::string& proposed) override;
    std::string saveFileName(const std::string& proposed) override;
    void message(const std::string& text) override;
    void warning(const std::string& text) override;

private:
    Platform& platform_;
};

}  // namespace vh::ui
