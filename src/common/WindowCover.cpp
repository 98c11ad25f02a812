/*
 * Counts holds on a window in a dynamic property and keeps one named ProgressHUD as a direct child
 * while that count is above zero. hold raises the count and returns a shared pointer whose deleter
 * lowers it when the last copy goes. When the count reaches zero, the cover loses its name and
 * hides. covers finds the cover by its name.
 */
#include "common/WindowCover.h"

#include "platform/ui/ProgressHUD.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {

const char *const kHolds = "windowCoverHolds";

QString coverName()
{
    return QStringLiteral("windowCover");
}

ProgressHUD *coverOf(const QWidget *window)
{
    return window ? window->findChild<ProgressHUD *>(coverName(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

WindowCover::Hold WindowCover::hold(QWidget *window)
{
    if (!window)
        return nullptr;
    const int holds = window->property(kHolds).toInt();
    window->setProperty(kHolds, holds + 1);
    // Only the first hold adds a cover, and only when no named cover is already there.
    if (holds == 0 && !coverOf(window)) {
        ProgressHUD *cover = ProgressHUD::showHUDAddedTo(window);
        cover->setObjectName(coverName());
    }
    // The deleter watches the window through a QPointer, so releasing a hold after the window is
    // destroyed does nothing.
    return Hold(nullptr, [window = QPointer<QWidget>(window)](void *) {
        if (!window)
            return;
        // Clamped at zero, so an extra release cannot make the count negative.
        const int left = std::max(0, window->property(kHolds).toInt() - 1);
        window->setProperty(kHolds, left);
        if (left == 0)
            if (ProgressHUD *cover = coverOf(window)) {
                // Gone at once: the next cover over the window is a new one.
                cover->setObjectName(QString());
                cover->hideAnimated(true);
            }
    });
}

bool WindowCover::covers(const QWidget *window)
{
    const ProgressHUD *cover = coverOf(window);
    return cover && cover->isShown();
}
