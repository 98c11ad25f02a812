#pragma once

#include "common/FormViewController.h"

class QLineEdit;

// Changes the name of the signed-in person on the service (100204); on
// success the new name is stored as UserRealName and the screen closes.
class ChangeNameViewController : public FormViewController
{
    Q_OBJECT
public:
    explicit ChangeNameViewController(QWidget *parent = nullptr);

    QLineEdit *textFieldName() const { return m_textFieldName; }

    void viewDidLoad() override;
    void textFieldNameChanged();

protected:
    void submit(const QHash<QString, QString> &values) override;

private:
    void sendName(const QString &name, const QString &idCard);

    QLineEdit *m_textFieldName = nullptr;
};
