#pragma once
// A QApplication for a command that draws without a window: started on the offscreen platform
// (unless QT_QPA_PLATFORM chooses another) when none runs, for the lifetime of this object, with
// the platform's notes kept quiet.

#include <QtMessageHandler>
#include <memory>

class QApplication;

namespace vh::ui {

class OffscreenApplication {
public:
    OffscreenApplication();
    ~OffscreenApplication();
    OffscreenApplication(const OffscreenApplication&) = delete;
    OffscreenApplication& operator=(const OffscreenApplication&) = delete;

private:
    std::unique_ptr<QApplication> app_;
    QtMessageHandler previous_ = nullptr;
};

}  // namespace vh::ui
