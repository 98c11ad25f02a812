/*
 * Shows one named picture from FloorPlanResources in a zooming view that fills the screen, with
 * zoom between 1 and kMaximumZoom. A double tap asks DoubleTapZoom for the next scale and for the
 * rectangle to show around the tapped place.
 */
#include "hospitals/ContentImageViewController.h"

#include "hospitals/DoubleTapZoom.h"
#include "hospitals/FloorPlanResources.h"
#include "hospitals/ZoomingImageView.h"
#include "platform/ui/AppWindow.h"
#include "platform/ui/Theme.h"

#include <QVBoxLayout>

ContentImageViewController::ContentImageViewController(QWidget *parent) : BaseViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("ContentImageViewController"));
}

void ContentImageViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    Theme::fill(this, Theme::cellColor());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_imageView = new ZoomingImageView(this);
    m_imageView->setObjectName(QStringLiteral("imageView"));
    m_imageView->setFit(ZoomingImageView::Fit::ScaleToFill);
    m_imageView->setScaleRange(1.0, kMaximumZoom);
    // Drawn at the largest zoom, so the picture stays sharp when zoomed in.
    AppWindow *window = AppWindow::keyWindow();
    const QSize screen = window ? window->size() : AppWindow::phoneSize();
    // Example: a 400×800 window asks for a 1200×2400 picture; without a key window the phone size
    // is used instead.
    m_imageView->setPixmap(FloorPlanResources::picture(m_imgName, screen * kMaximumZoom));
    layout->addWidget(m_imageView);
    connect(m_imageView, &ZoomingImageView::doubleTapped, this, &ContentImageViewController::onDoubleTap);
}

void ContentImageViewController::onDoubleTap(const QPoint &pos)
{
    const double scale = DoubleTapZoom::nextScale(m_imageView->zoomScale(), m_imageView->maximumScale());
    // The tap is first converted into content coordinates, so the target rectangle is worked out
    // from the place in the picture rather than the place on screen.
    m_imageView->zoomToRect(DoubleTapZoom::targetRect(m_imageView->size(), m_imageView->contentPoint(pos), scale));
}
