#pragma once

#include "common/AgreeNoticeViewController.h"
#include "registration/models/RegistrationNote.h"

#include <QList>

class QLabel;
class QPushButton;

// The gate of every booking: the hospital's registration notice and booking
// protocol, an agree control, and one button per registration type the
// hospital allows. The button pressed fixes the registration type; where it
// leads depends on what the opener set (doctor screen, department choice or
// doctor list).
class RegistrationNoteViewController : public AgreeNoticeViewController
{
    Q_OBJECT
    Q_PROPERTY(RegistrationNote::FromTag fromTag READ fromTag WRITE setFromTag)
    Q_PROPERTY(int fromSingleHosOrArea READ fromSingleHosOrArea WRITE setFromSingleHosOrArea)
    Q_PROPERTY(QString docId READ docId WRITE setDocId)
    Q_PROPERTY(QString deptId READ deptId WRITE setDeptId)
    Q_PROPERTY(QString docName READ docName WRITE setDocName)
public:
    explicit RegistrationNoteViewController(QWidget *parent = nullptr);

    RegistrationNote::FromTag fromTag() const { return m_fromTag; }
    void setFromTag(RegistrationNote::FromTag fromTag) { m_fromTag = fromTag; }
    int fromSingleHosOrArea() const { return m_fromSingleHosOrArea; }
    void setFromSingleHosOrArea(int from) { m_fromSingleHosOrArea = from; }
    QString docId() const { return m_docId; }
    void setDocId(const QString &docId) { m_docId = docId; }
    QString deptId() const { return m_deptId; }
    void setDeptId(const QString &deptId) { m_deptId = deptId; }
    QString docName() const { return m_docName; }
    void setDocName(const QString &docName) { m_docName = docName; }

    QLabel *noticeTitleLabel() const { return m_noticeTitleLabel; }
    QLabel *warmTipsLabel() const { return m_warmTipsLabel; }
    // The type buttons, in type order (tags 3 to 6).
    QList<QPushButton *> typeButtons() const { return m_typeButtons; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void loadHospitalInfoInterfaceData();
    void appointmentButtonAction(int tag);

private:
    RegistrationNote::FromTag m_fromTag = RegistrationNote::FromTag::Unset;
    int m_fromSingleHosOrArea = 0;
    QString m_docId;
    QString m_deptId;
    QString m_docName;
    QLabel *m_noticeTitleLabel = nullptr;
    QLabel *m_warmTipsLabel = nullptr;
    QList<QPushButton *> m_typeButtons;
};
