#pragma once
// Instruction, the one-page how-to: three sections on fixed-rate, adjustable-rate and
// extra-payment loans, two remarks on what the figures mean, and OK.

#include <QDialog>

namespace vh::ui {

class Instruction : public QDialog {
    Q_OBJECT
public:
    explicit Instruction(QWidget* parent = nullptr);
};

}  // namespace vh::ui
