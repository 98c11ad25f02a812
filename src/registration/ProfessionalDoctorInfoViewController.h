#pragma once

#include "common/BaseViewController.h"
#include "registration/DoctorFavouriteButton.h"
#include "registration/models/DocInfoModel.h"

class QLabel;
class QPushButton;
class RemoteImageView;
class WebView;

// One doctor as an opener hands it over: name, title, sex, department,
// hospital and photo, the introduction page, the favourite button and,
// unless the opener leaves it out, a bar whose "  挂号" starts the booking
// for this doctor on the notice page. The favourite state is asked for on
// every appearance; when someone signs in or out it goes at once.
class ProfessionalDoctorInfoViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(DocInfoModel doctor READ doctor WRITE setDoctor)
    Q_PROPERTY(int fromAreaDocIntro READ fromAreaDocIntro WRITE setFromAreaDocIntro)
public:
    using CollectAction = DoctorFavouriteButton::Action;

    explicit ProfessionalDoctorInfoViewController(QWidget *parent = nullptr);

    DocInfoModel doctor() const { return m_doctor; }
    void setDoctor(const DocInfoModel &doctor) { m_doctor = doctor; }
    int fromAreaDocIntro() const { return m_fromAreaDocIntro; }
    void setFromAreaDocIntro(int from) { m_fromAreaDocIntro = from; }

    CollectAction collectAction() const { return m_collectBtn ? m_collectBtn->action() : CollectAction::None; }
    QLabel *labelHosName() const { return m_labelHosName; }
    QLabel *labelDocName() const { return m_labelDocName; }
    QLabel *labelDocTitle() const { return m_labelDocTitle; }
    QLabel *labelSex() const { return m_labelSex; }
    QLabel *labelDeptName() const { return m_labelDeptName; }
    RemoteImageView *docImageView() const { return m_docImageView; }
    DoctorFavouriteButton *collectBtn() const { return m_collectBtn; }
    WebView *introduceWebView() const { return m_introduceWebView; }
    QWidget *goRegistratView() const { return m_goRegistratView; }
    QPushButton *goRegistratButton() const { return m_goRegistratButton; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void refresh();
    void AddMyDoctor() { m_collectBtn->addDoctor(); }
    void RemoveMyDoctor() { m_collectBtn->removeDoctor(); }
    void goRegistratBtnPress();

private:
    QString docId() const;

    DocInfoModel m_doctor;
    int m_fromAreaDocIntro = 0;

    QLabel *m_labelHosName = nullptr;
    QLabel *m_labelDocName = nullptr;
    QLabel *m_labelDocTitle = nullptr;
    QLabel *m_labelSex = nullptr;
    QLabel *m_labelDeptName = nullptr;
    RemoteImageView *m_docImageView = nullptr;
    DoctorFavouriteButton *m_collectBtn = nullptr;
    WebView *m_introduceWebView = nullptr;
    QWidget *m_goRegistratView = nullptr;
    QPushButton *m_goRegistratButton = nullptr;
};
