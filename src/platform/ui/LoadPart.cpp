#include "platform/ui/LoadPart.h"

LoadPart::~LoadPart() = default;

bool LoadPart::drawsAsFailure(const LoadState &state) const
{
    return state.phase == LoadState::Phase::Unanswered || state.phase == LoadState::Phase::Refused;
}

void LoadPart::setLoadState(const LoadState &state)
{
    m_state = state;
    redraw();
}

void LoadPart::redraw()
{
    // Once up, the failure view stays until the state is no failure: content
    // that came meanwhile is drawn neither over it nor beside it.
    m_failureShown = drawsAsFailure(m_state) && (m_contentHeld || !showsContent());
    // Sent again, the failure's loads may fail again: what it held stays held until they end.
    m_contentHeld = m_failureShown || (m_contentHeld && m_state.phase == LoadState::Phase::Loading);
    drawLoadState();
}

void LoadPart::releaseContent()
{
    if (!m_contentHeld)
        return;
    m_contentHeld = false;
    redraw();
}

void LoadPart::runReload()
{
    // Run from a copy: the reload may fail at once and set another.
    if (const std::function<void()> reload = m_reload)
        reload();
}
