#pragma once

#include "platform/ui/ProgressHUD.h"

// The text-only form of the progress indicator: a message over a view that
// hides itself (after 3 seconds unless told otherwise) and is then removed.
// Unlike the busy indicator it takes no input: taps, clicks and wheel turns go
// to what is under it. It keeps clear of the "重新加载" tapped last in its
// view, where what that sent again is failing again: under the button, else
// over it, else in the middle.
class Toast : public ProgressHUD
{
    Q_OBJECT
public:
    static int defaultDurationMs() { return 3000; }

    explicit Toast(QWidget *view);

    // The message as detail text: bold 15 points, margin 15.
    static Toast *showDetail(QWidget *view, const QString &detailText, int hideAfterMs = defaultDurationMs());
    // The message as the main label.
    static Toast *showLabel(QWidget *view, const QString &labelText, int hideAfterMs = defaultDurationMs());

private:
    // Moves its message off widget, where they would meet.
    void keepClearOf(const QWidget *widget);
};
