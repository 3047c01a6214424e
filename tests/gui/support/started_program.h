#pragma once
// The desktop program started as main() starts it, over a test's folder, with the scripted
// platform in place of the desktop.

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <memory>
#include <sstream>

#include "gui/main/mdi_form.h"
#include "gui/main/program.h"
#include "tests/gui/support/scripted_platform.h"
#include "tests/support/temp_folder.h"

namespace vh::test {

// The program started over a folder with scripted prompts and today fixed at 06/20/2006.
struct Started {
    explicit Started(const TempFolder& folder, const QStringList& arguments = {}) {
        platform.clock.set(QDate(2006, 6, 20));
        program = std::make_unique<ui::Program>(platform.platform(), QString::fromStdString(folder.path()));
        outcome = program->start(arguments, err);
        ok = outcome == ui::Program::Start::Running;
    }
    ui::MDIForm1* window() const { return program->window(); }
    QString label(const char* name) const { return window()->findChild<QLabel*>(name)->text(); }
    QString field(const char* name) const { return window()->findChild<QLineEdit*>(name)->text(); }

    ui::ScriptedPlatform platform;
    std::ostringstream err;
    std::unique_ptr<ui::Program> program;
    ui::Program::Start outcome = ui::Program::Start::Refused;
    bool ok = false;
};

}  // namespace vh::test
