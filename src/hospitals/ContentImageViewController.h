#pragma once

#include "common/BaseViewController.h"

class ZoomingImageView;

// A zone's own picture from the app's resources, zoomable up to three
// times; a double tap zooms in on the tapped place.
class ContentImageViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString imgName READ imgName WRITE setImgName)
public:
    static constexpr double kMaximumZoom = 3.0;

    explicit ContentImageViewController(QWidget *parent = nullptr);

    QString imgName() const { return m_imgName; }
    void setImgName(const QString &name) { m_imgName = name; }

    void viewDidLoad() override;
    void onDoubleTap(const QPoint &pos);

    ZoomingImageView *imageView() const { return m_imageView; }

private:
    QString m_imgName;
    ZoomingImageView *m_imageView = nullptr;
};
