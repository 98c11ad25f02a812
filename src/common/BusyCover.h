#pragma once

#include <QPointer>
#include <memory>

class ProgressHUD;
class QWidget;

// The screen's one busy indicator: over the screen while any of its busy
// waits lasts (a call, a page loading), so a wait started from another's
// answer keeps it up; it hides only what it showed. At launch it waits for
// the first frame, as the calls do.
class BusyCover
{
public:
    explicit BusyCover(QWidget *screen);
    ~BusyCover();
    BusyCover(const BusyCover &) = delete;
    BusyCover &operator=(const BusyCover &) = delete;

    void begin();
    void end();
    bool isBusy() const { return m_count > 0; }

private:
    QWidget *m_screen;
    int m_count = 0;
    QPointer<ProgressHUD> m_hud;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
