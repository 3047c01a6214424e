#pragma once
// frmInfo, the About window: a child window of the main window's area with the product's name,
// version and date, the disclaimer, the read-me, and the maker's web page and e-mail.

#include <QMdiSubWindow>

#include "gui/base/maker_addresses.h"

class QLabel;
class QPushButton;

namespace vh::ui {

struct Platform;

class frmInfo : public QMdiSubWindow {
    Q_OBJECT
public:
    // The program file's date goes into the version line; the web and e-mail buttons open the
    // maker's addresses, or are disabled where none was given.
    frmInfo(Platform& platform, const QString& programFile, const MakerAddresses& maker, QWidget* parent = nullptr);

signals:
    // "More Info": the read-me window should open.
    void readmeRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* addButton(QWidget* content, const char* name, const QString& caption);

    Platform& platform_;
};

}  // namespace vh::ui
