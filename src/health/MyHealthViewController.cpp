#include "health/MyHealthViewController.h"

MyHealthViewController::MyHealthViewController(QWidget *parent) : BaseViewController(parent)
{
    setTitle(QStringLiteral("我的健康"));
}

void MyHealthViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
}

void MyHealthViewController::changeCardType(const QString &cardType, const QString &name, const QString &number)
{
    Q_UNUSED(cardType);
    Q_UNUSED(name);
    Q_UNUSED(number);
}
