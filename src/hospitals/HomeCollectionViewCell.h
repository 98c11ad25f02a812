#pragma once

#include "hospitals/models/SingleHospitalFunc.h"

#include <QWidget>

class QLabel;
class RemoteImageView;

// One tile of a home grid: icon, label and the closed mark.
class HomeCollectionViewCell : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kIconWidth = 44;
    // The closed mark: "暂未开通" on two lines, narrow enough to stand beside the icon.
    static constexpr int kOpenFlagWidth = 28;
    static constexpr int kOpenFlagHeight = 32;
    static constexpr int kOpenFlagInset = 4;

    explicit HomeCollectionViewCell(QWidget *parent = nullptr);

    // Fills the cell as the region home does: title, icon over an empty
    // placeholder, the closed mark for openFlag 1 on a real tile.
    void showTile(const SingleHospitalFunc &tile);

    // The ninth cell of the single-hospital home when more tiles follow:
    // "更多服务" with its own picture, never a closed mark.
    void showMoreServices();

    QLabel *labelTitle() const { return m_labelTitle; }
    RemoteImageView *imageViewIcon() const { return m_imageViewIcon; }
    QLabel *imageViewOpenFlag() const { return m_imageViewOpenFlag; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_labelTitle;
    RemoteImageView *m_imageViewIcon;
    QLabel *m_imageViewOpenFlag;
};
