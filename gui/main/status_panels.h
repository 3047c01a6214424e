#pragma once
// The small status bar at the right of the toolbar strip: the time and today's date, kept
// current from the clock.

#include <QWidget>

class QLabel;
class QTimer;

namespace vh::ui {

class Clock;

class StatusPanels : public QWidget {
    Q_OBJECT
public:
    StatusPanels(Clock& clock, QWidget* parent = nullptr);
    void refresh();

signals:
    void datePanelClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Clock& clock_;
    QLabel* time_;
    QLabel* date_;
    QTimer* timer_;
};

}  // namespace vh::ui
