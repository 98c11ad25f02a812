#include "platform/ui/LoadArea.h"

#include "platform/ui/LoadFailedView.h"

#include <QGridLayout>
#include <QVBoxLayout>

LoadArea::LoadArea(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("loadArea"));
    // What the owner lays out goes into one view, hidden as a whole while the
    // failure view is up, keeping its room so nothing around the area moves.
    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("loadAreaContent"));
    QSizePolicy keepRoom = m_contentView->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_contentView->setSizePolicy(keepRoom);
    m_content = new QVBoxLayout(m_contentView);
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
    cell->addWidget(m_contentView, 0, 0);
    cell->addWidget(m_loadFailedView, 0, 0);
}

void LoadArea::setShowsContent(std::function<bool()> shows)
{
    m_showsContent = std::move(shows);
    redraw();
}

QWidget *LoadArea::failureView()
{
    return m_loadFailedView->isHidden() ? nullptr : m_loadFailedView;
}

void LoadArea::drawLoadState()
{
    const bool failed = showsFailure();
    if (failed)
        m_loadFailedView->setFailureText(loadState().failureText);
    m_contentView->setVisible(!holdsContent());
    m_loadFailedView->setVisible(failed);
}
