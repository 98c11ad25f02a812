#pragma once

#include "common/FormViewController.h"
#include "core/ConditionTerm.h"
#include "reports/PhysicalExaminationChooseDateViewControllerDelegate.h"
#include "reports/models/CheckupPackageDetail.h"

#include <QJsonObject>
#include <QList>

class PickerInputView;
class QLabel;
class QLineEdit;
class QPushButton;
class WheelPicker;

// The booking form of a checkup package: the package and the signed-in
// person (sex and birthday read from the stored ID number), a marital and a
// pregnancy status from the condition lists and an examination date; the
// new order opens in the checkup order detail.
class PhysicalExaminationInfoViewController : public FormViewController,
                                              public PhysicalExaminationChooseDateViewControllerDelegate
{
    Q_OBJECT
public:
    explicit PhysicalExaminationInfoViewController(QWidget *parent = nullptr);

    // The package booked, as its detail read it.
    const CheckupPackageDetail &dicDetail() const { return m_dicDetail; }
    void setDicDetail(const CheckupPackageDetail &detail) { m_dicDetail = detail; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void physicalExaminationChooseDateViewControllerChooseDate(const CheckupSchedule &schedule) override;

    QLabel *lblPackageName() const { return m_lblPackageName; }
    QLabel *lblPrice() const { return m_lblPrice; }
    QLabel *lblName() const { return m_lblName; }
    QLabel *lblSex() const { return m_lblSex; }
    QLabel *lblIdCard() const { return m_lblIdCard; }
    QLabel *lblMobile() const { return m_lblMobile; }
    QLabel *lblNotice() const { return m_lblNotice; }
    QLineEdit *textFieldMarried() const { return m_textFieldMarried; }
    QLineEdit *textFieldPregnant() const { return m_textFieldPregnant; }
    QLineEdit *textOrderTime() const { return m_textOrderTime; }
    PickerInputView *marriedInput() const { return m_marriedInput; }
    PickerInputView *pregnantInput() const { return m_pregnantInput; }
    WheelPicker *pickerViewMarried() const { return m_pickerViewMarried; }
    WheelPicker *pickerViewPregnant() const { return m_pickerViewPregnant; }
    QString orderDate() const { return m_orderDate; }

    // A condition list's terms without the first one whose code is empty.
    static QList<ConditionTerm> choosableTerms(const QList<ConditionTerm> &terms);

    void chooseDate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void submit(const QHash<QString, QString> &values) override;

private:
    PickerInputView *setKeyBoardWithPickerView(WheelPicker *picker, QLineEdit *field);
    void pickerDoneClicked(bool pregnant);
    QJsonObject orderArgs() const;

    CheckupPackageDetail m_dicDetail;
    QList<ConditionTerm> m_arrMarried;
    QList<ConditionTerm> m_arrPregnant;
    // The rows confirmed with "完成": what is sent, whatever a cancelled picker shows.
    int m_marriedRow = -1;
    int m_pregnantRow = -1;
    QString m_orderDate;

    QLabel *m_lblPackageName = nullptr;
    QLabel *m_lblPrice = nullptr;
    QLabel *m_lblName = nullptr;
    QLabel *m_lblSex = nullptr;
    QLabel *m_lblIdCard = nullptr;
    QLabel *m_lblMobile = nullptr;
    QLabel *m_lblNotice = nullptr;
    QLineEdit *m_textFieldMarried = nullptr;
    QLineEdit *m_textFieldPregnant = nullptr;
    QLineEdit *m_textOrderTime = nullptr;
    WheelPicker *m_pickerViewMarried = nullptr;
    WheelPicker *m_pickerViewPregnant = nullptr;
    PickerInputView *m_marriedInput = nullptr;
    PickerInputView *m_pregnantInput = nullptr;
};
