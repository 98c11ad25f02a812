#include "platform/ui/LoadArea.h"

#include "platform/ui/LoadFailedView.h"

#include <QGridLayout>
#include <QVBoxLayout>

LoadArea::LoadArea(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("loadArea"));
    m_content = new QVBoxLayout;
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(0);
    m_loadFailedView = new LoadFailedView(this);
    m_loadFailedView->hide();
    connect(m_loadFailedView, &LoadFailedView::reloadTapped, this, [this] {
        emit reloadTapped();
        runReload();
    });
    // The failure view takes the content's place, in the same cell.
    auto *cell = new QGridLayout(this);
    cell->setContentsMargins(0, 0, 0, 0);
    cell->addLayout(m_content, 0, 0);
    cell->addWidget(m_loadFailedView, 0, 0);
}

void LoadArea::setShowsContent(std::function<bool()> shows)
{
    m_showsContent = std::move(shows);
    drawLoadState();
}

bool LoadArea::drawsAsFailure(const LoadState &state) const
{
    // Showing nothing, it is never left blank: no answer and a refusal alike say so.
    return state.phase == LoadState::Phase::Unanswered || state.phase == LoadState::Phase::Refused;
}

void LoadArea::drawLoadState()
{
    const bool failed = drawsAsFailure(loadState()) && !showsContent();
    if (failed) {
        m_loadFailedView->setFailureText(loadState().failureText);
        m_loadFailedView->raise();
    }
    m_loadFailedView->setVisible(failed);
}
