#include "common/BusyCover.h"

#include "platform/foundation/LaunchGate.h"
#include "platform/ui/ProgressHUD.h"

BusyCover::BusyCover(QWidget *screen) : m_screen(screen)
{ }

BusyCover::~BusyCover()
{
    *m_alive = false;
    if (m_hud)
        m_hud->hideAnimated(false);
}

void BusyCover::begin()
{
    if (m_count++ != 0)
        return;
    // At launch the request waits for the first frame, and so does its indicator.
    LaunchGate::shared().whenOpen([this, alive = std::weak_ptr<bool>(m_alive)] {
        const std::shared_ptr<bool> live = alive.lock();
        if (live && *live && m_count > 0 && !m_hud)
            m_hud = ProgressHUD::showHUDAddedTo(m_screen);
    });
}

void BusyCover::end()
{
    if (m_count == 0 || --m_count > 0)
        return;
    // Only the indicator this cover showed is hidden.
    if (m_hud)
        m_hud->hideAnimated(true);
    m_hud = nullptr;
}
