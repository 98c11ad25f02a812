#include "messages/MyMessageViewController.h"

MyMessageViewController::MyMessageViewController(QWidget *parent) : BaseViewController(parent)
{
    setTitle(QStringLiteral("消息"));
}

void MyMessageViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
}

void MyMessageViewController::setBadge(const QString &badge)
{
    m_badge = badge;
}
