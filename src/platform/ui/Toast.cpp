#include "platform/ui/Toast.h"

#include "platform/ui/LoadFailedView.h"
#include "platform/ui/Theme.h"

#include <QLayout>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kGap = 12;

} // namespace

Toast::Toast(QWidget *view) : ProgressHUD(view)
{
    setObjectName(QStringLiteral("toast"));
    setMode(Mode::Text);
    setMargin(15);
    setDetailsLabelFont(Theme::systemFont(15, true));
    setRemoveFromSuperViewOnHide(true);
    // Only a message: what is under it keeps taking taps, keys and wheel turns while it shows.
    letInputThrough();
}

Toast *Toast::showDetail(QWidget *view, const QString &detailText, int hideAfterMs)
{
    auto *toast = new Toast(view);
    toast->setDetailsLabelText(detailText);
    toast->showAnimated(true);
    toast->keepClearOf(LoadFailedView::lastTappedReload());
    toast->hideAfterDelay(hideAfterMs);
    return toast;
}

Toast *Toast::showLabel(QWidget *view, const QString &labelText, int hideAfterMs)
{
    auto *toast = new Toast(view);
    toast->setLabelText(labelText);
    toast->showAnimated(true);
    toast->keepClearOf(LoadFailedView::lastTappedReload());
    toast->hideAfterDelay(hideAfterMs);
    return toast;
}

void Toast::keepClearOf(const QWidget *widget)
{
    QWidget *view = parentWidget();
    auto *box = findChild<QWidget *>(QStringLiteral("hudBox"), Qt::FindDirectChildrenOnly);
    if (!widget || !view || !box || !layout() || !view->isAncestorOf(widget))
        return;
    // Where the button lies, in sight or about to be again: a failure sent
    // again hides it until it fails again, in the same place.
    const QRect avoid(widget->mapTo(view, QPoint(0, 0)), widget->size());
    const int width = std::min(box->sizeHint().width(), box->maximumWidth());
    const int height = box->hasHeightForWidth() ? box->heightForWidth(width) : box->sizeHint().height();
    QRect message(0, 0, width, height);
    message.moveCenter(rect().center());
    if (!message.intersects(avoid))
        return;
    const int below = avoid.bottom() + 1 + kGap;
    const int above = avoid.top() - kGap - height;
    // The box is centred in what the margins leave: exactly its own height.
    if (below + height <= rect().height() - kGap)
        layout()->setContentsMargins(0, below, 0, rect().height() - below - height);
    else if (above >= kGap)
        layout()->setContentsMargins(0, above, 0, rect().height() - above - height);
}
