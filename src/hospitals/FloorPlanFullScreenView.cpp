/*
 * Shows a plan picture in a dimmed overlay, inside a zooming image view that fits it to the window
 * and allows zoom from 1 to kMaximumScale. A tap on the image emits closed and disposes of the
 * overlay.
 */
#include "hospitals/FloorPlanFullScreenView.h"

#include "hospitals/ZoomingImageView.h"
#include "platform/ui/Theme.h"

#include <QVBoxLayout>

FloorPlanFullScreenView::FloorPlanFullScreenView(const QPixmap &plan, QWidget *host) : OverlayView(nullptr)
{
    setObjectName(QStringLiteral("FloorPlanFullScreenView"));
    setDimColor(Theme::dimColor(204));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_image = new ZoomingImageView(this);
    m_image->setFit(ZoomingImageView::Fit::AspectFit);
    m_image->setScaleRange(1.0, kMaximumScale);
    m_image->setPixmap(plan);
    layout->addWidget(m_image);
    // The lambda runs inside the image view's own signal, so deleteLater defers the deletion until
    // control returns to the event loop; closed is emitted while the overlay still exists.
    connect(m_image, &ZoomingImageView::tapped, this, [this] {
        emit closed();
        hide();
        deleteLater();
    });
    // The overlay is attached to its host last, once the image is in place.
    attachTo(host);
}
