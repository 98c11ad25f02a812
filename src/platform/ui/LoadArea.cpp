#include "platform/ui/LoadArea.h"

#include "platform/ui/LoadFailedView.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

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
    m_emptyLabel = new PlainLabel(this);
    m_emptyLabel->setObjectName(QStringLiteral("loadAreaEmpty"));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    Theme::setTextStyle(m_emptyLabel, TextStyle::Body, Theme::secondaryTextColor());
    m_emptyLabel->hide();
    // The failure view and the empty text take the content's place, in the same cell.
    auto *cell = new QGridLayout(this);
    cell->setContentsMargins(0, 0, 0, 0);
    cell->addWidget(m_contentView, 0, 0);
    cell->addWidget(m_emptyLabel, 0, 0);
    cell->addWidget(m_loadFailedView, 0, 0);
}

void LoadArea::setEmptyText(const QString &text, std::function<bool()> answeredNone)
{
    m_emptyLabel->setText(text);
    m_answeredNone = std::move(answeredNone);
    redraw();
}

bool LoadArea::isEmptyStateShown() const
{
    return !m_emptyLabel->isHidden();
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
    m_emptyLabel->setVisible(!failed && !showsContent() && m_answeredNone && m_answeredNone());
    m_loadFailedView->setVisible(failed);
}
