#include "platform/ui/LoadPart.h"

LoadPart::~LoadPart() = default;

bool LoadPart::drawsAsFailure(const LoadState &state) const
{
    return state.phase == LoadState::Phase::Unanswered;
}

void LoadPart::setLoadState(const LoadState &state)
{
    m_state = state;
    drawLoadState();
}

void LoadPart::runReload()
{
    // Run from a copy: the reload may fail at once and set another.
    if (const std::function<void()> reload = m_reload)
        reload();
}
