#pragma once

#include "hospitals/ContactServiceViewDelegate.h"
#include "platform/foundation/WeakDelegate.h"

#include <QString>
#include <QUrl>
#include <QWidget>

class QLabel;
class QPushButton;

// The contact pop-up of the me tab: the hospital's and the service
// company's telephone numbers, each dialled by a tap. A number left empty
// takes its block (55 points) out of the panel.
class ContactServiceView : public QWidget, public DelegateHolder<ContactServiceViewDelegate>
{
    Q_OBJECT
public:
    static constexpr int kWidth = 270;
    static constexpr int kHeight = 182;
    static constexpr int kBlockHeight = 55;

    explicit ContactServiceView(QWidget *parent = nullptr);

    QString hospTel() const { return m_hospTel; }
    QString companyTel() const { return m_companyTel; }
    // An empty number blanks its caption and makes the panel 55 points shorter.
    void setHospTel(const QString &tel);
    void setCompanyTel(const QString &tel);

    QPushButton *hospitalTel() const { return m_hospitalTel; }
    QPushButton *softWareTel() const { return m_softWareTel; }
    QPushButton *closeButtonView() const { return m_closeButton; }
    QLabel *lblHosTelTitle() const { return m_lblHosTelTitle; }
    QLabel *lblCompanyTitle() const { return m_lblCompanyTitle; }

    // Re-applies the look: rounded panel, the numbers underlined on their buttons.
    void reloadView();
    // Grows the panel a little and settles it back, over half a second.
    void shakeToShow();

    void hosTel();
    void sofTel();
    void closeButton();

    // "tel:" with the number's digits and +-*#,; only; empty when nothing is left to dial.
    static QUrl telAddress(const QString &number);

private:
    QString m_hospTel;
    QString m_companyTel;
    QLabel *m_lblHosTelTitle = nullptr;
    QLabel *m_lblCompanyTitle = nullptr;
    QPushButton *m_hospitalTel = nullptr;
    QPushButton *m_softWareTel = nullptr;
    QPushButton *m_closeButton = nullptr;
    QLabel *m_titleLabel = nullptr;
    QWidget *m_hosBlock = nullptr;
    QWidget *m_companyBlock = nullptr;
};
