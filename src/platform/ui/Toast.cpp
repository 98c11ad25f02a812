#include "platform/ui/Toast.h"

#include "platform/ui/Theme.h"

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
    toast->hideAfterDelay(hideAfterMs);
    return toast;
}

Toast *Toast::showLabel(QWidget *view, const QString &labelText, int hideAfterMs)
{
    auto *toast = new Toast(view);
    toast->setLabelText(labelText);
    toast->showAnimated(true);
    toast->hideAfterDelay(hideAfterMs);
    return toast;
}
