#pragma once

#include "platform/ui/OverlayView.h"

#include <QPixmap>

class ZoomingImageView;

// The hospital plan over the whole window, above the navigation bar: black
// at 0.8, the plan fitted to the window and zoomable up to four times; a tap
// anywhere closes it.
class FloorPlanFullScreenView : public OverlayView
{
    Q_OBJECT
public:
    static constexpr double kMaximumScale = 4.0;

    explicit FloorPlanFullScreenView(const QPixmap &plan, QWidget *host = defaultHost());

    ZoomingImageView *imageView() const { return m_image; }

signals:
    void closed();

private:
    ZoomingImageView *m_image;
};
