#pragma once

#include "platform/ui/LoadPart.h"

#include <QWidget>
#include <functional>

class LoadFailedView;
class QLabel;
class QVBoxLayout;

// An area of a screen that loads fill, beside what the screen shows without
// them (the homes' tiles between the banner and the shortcuts). What it shows
// is its owner's, laid out in contentLayout(); the owner says whether it
// shows anything. While a load got no usable answer or was refused and it
// showed nothing, its failure view takes its place with "重新加载" and the
// refusal's words, where they came; what the owner lays out meanwhile stays
// hidden, in the room it keeps. Its content is kept, not emptied, when a
// load starts: it is what the owner stored. Where an answer left the owner
// nothing to show, its empty text says so in the content's place, never
// after a failure.
class LoadArea : public QWidget, public LoadPart
{
    Q_OBJECT
public:
    explicit LoadArea(QWidget *parent = nullptr);

    QVBoxLayout *contentLayout() const { return m_content; }
    void setShowsContent(std::function<bool()> shows);
    LoadFailedView *loadFailedView() const { return m_loadFailedView; }
    // What it says while the owner shows nothing and says an answer gave it
    // nothing (answeredNone), its failure view being down.
    void setEmptyText(const QString &text, std::function<bool()> answeredNone);
    bool isEmptyStateShown() const;
    QLabel *emptyLabel() const { return m_emptyLabel; }

    bool showsContent() const override { return m_showsContent && m_showsContent(); }
    void clearContent() override { }
    bool showsStoredContent() const override { return showsContent(); }
    QWidget *partWidget() override { return this; }
    QList<QWidget *> contentWidgets() override { return {m_contentView}; }
    QWidget *failureView() override;

signals:
    // Its failure view's "重新加载" was tapped; the reload runs next.
    void reloadTapped();

protected:
    void drawLoadState() override;

private:
    QWidget *m_contentView = nullptr;
    QVBoxLayout *m_content = nullptr;
    LoadFailedView *m_loadFailedView = nullptr;
    QLabel *m_emptyLabel = nullptr;
    std::function<bool()> m_showsContent;
    std::function<bool()> m_answeredNone;
};
