#pragma once

#include "common/BaseViewController.h"

class QLineEdit;

// Changes the name of the signed-in person on the service (100204); on
// success the new name is stored as UserRealName and the screen closes.
class ChangeNameViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit ChangeNameViewController(QWidget *parent = nullptr);

    QLineEdit *textFieldName() const { return m_textFieldName; }

    void viewDidLoad() override;
    void saveChange();
    void textFieldNameChanged();

private:
    void sendName(const QString &name, const QString &idCard);

    QLineEdit *m_textFieldName = nullptr;
};
