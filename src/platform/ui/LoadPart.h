#pragma once

#include "platform/ui/LoadState.h"

#include <QList>
#include <functional>

class QWidget;

// A part of a screen that loads fill: the screen itself, a table, an area of
// it. The screen's request scope sets its state as the loads go; the part
// draws it. Its failure view's "重新加载" runs what the scope gave it.
//
// A part shows its content or its failure view, never both; which one is
// decided here, for every part, from its state (showsFailure, holdsContent).
class LoadPart
{
public:
    virtual ~LoadPart();

    const LoadState &loadState() const { return m_state; }
    void setLoadState(const LoadState &state);
    void setReload(std::function<void()> reload) { m_reload = std::move(reload); }

    // Whether it shows something of its own now, which a failure leaves in
    // sight (a table's rows); a part that shows nothing draws its failure view.
    virtual bool showsContent() const = 0;
    // Empties it: a load of other content starts, and nothing of what it
    // showed may be read as that load's answer meanwhile.
    virtual void clearContent() = 0;
    // Whether what it shows is its owner's stored content, which stands
    // without any answer: a load that gets none over it is no news.
    virtual bool showsStoredContent() const { return false; }
    // The widget it is, which may go before the loads that fill it end.
    virtual QWidget *partWidget() = 0;
    // The widgets that carry what it shows of its own (none for a part that
    // shows nothing of its own) and its failure view while that is up in its
    // place (else nullptr: a form says its failure in an alert). Named so
    // that what is drawn can be checked for every kind of part alike: while
    // the failure view is up, nothing of the content may be seen.
    virtual QList<QWidget *> contentWidgets() = 0;
    virtual QWidget *failureView() = 0;
    // Whether it draws state as its failure, with "重新加载" (which sends
    // again what it failed): no usable answer, and a refusal, which is no
    // empty answer (the screen draws only a refusal nobody said).
    virtual bool drawsAsFailure(const LoadState &state) const;

    // Whether its failure view is up. A failure that finds content in sight
    // leaves it there and draws no failure view (the failure is said
    // elsewhere, or is no news over stored content); one that finds none
    // draws it, and content that comes while it is current (a later load's
    // answer) waits out of sight until a load ends otherwise.
    bool showsFailure() const { return m_failureShown; }
    // Whether its content is out of sight: while its failure view is up,
    // and while what that failure sends again is on its way.
    bool holdsContent() const { return m_contentHeld; }
    // Its content, as it is in sight now.
    bool contentInSight() const { return showsContent() && !m_contentHeld; }
    // A load of it that does not send its failure again overtook that
    // failure: what it held comes back into sight.
    void releaseContent();

protected:
    // Draws loadState() as showsFailure() and holdsContent() say: its
    // failure view with its content out of sight (hidden, or covered so it
    // takes no tap), or its content with no failure view over it.
    virtual void drawLoadState() = 0;
    // Draws again, after what it shows of its own came or went.
    void redraw();
    // For the failure view's "重新加载".
    void runReload();

private:
    LoadState m_state;
    std::function<void()> m_reload;
    bool m_failureShown = false;
    bool m_contentHeld = false;
};
