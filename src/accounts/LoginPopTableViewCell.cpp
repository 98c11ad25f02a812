#include "accounts/LoginPopTableViewCell.h"

#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

LoginPopTableViewCell::LoginPopTableViewCell(QWidget *parent)
    : QWidget(parent)
    , m_userNameLabel(new QLabel(this))
    , m_closeButton(new QPushButton(QStringLiteral("×"), this))
{
    setObjectName(reuseIdentifier());
    m_userNameLabel->setObjectName(QStringLiteral("userNameLabel"));
    m_userNameLabel->setFont(Theme::systemFont(15));
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setFlat(true);
    m_closeButton->setFixedSize(40, 40);
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->setStyleSheet(QStringLiteral("QPushButton { border: none; color: #999999; font-size: 18px; }"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_userNameLabel, 1);
    layout->addWidget(m_closeButton);
    setFixedHeight(40);

    connect(m_closeButton, &QPushButton::clicked, this, &LoginPopTableViewCell::closeButtonAction);
}

void LoginPopTableViewCell::closeButtonAction()
{
    if (LoginPopTableViewCellDelegate *d = m_delegate.get())
        d->loginPopTableViewCellDeleteItemAt(m_tag);
}
