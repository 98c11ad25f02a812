#pragma once

#include "hospitals/models/SingleHospital.h"

#include <QWidget>

class QLabel;
class RemoteImageView;

// A hospital row of the hospital choice: picture, name, grade badge and a
// white cover that dims a hospital that cannot be chosen.
class HospitalSearchTableViewCell : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 90;

    explicit HospitalSearchTableViewCell(QWidget *parent = nullptr);

    void showHospital(const SingleHospital &hospital, bool dimmed);

    QLabel *hosName() const { return m_hosName; }
    QLabel *hosLevel() const { return m_hosLevel; }
    RemoteImageView *hosPhoto() const { return m_hosPhoto; }
    QWidget *viewWhiteAlpha() const { return m_viewWhiteAlpha; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_hosName;
    QLabel *m_hosLevel;
    RemoteImageView *m_hosPhoto;
    QWidget *m_viewWhiteAlpha;
};
