#include "accounts/AccountSetViewController.h"

#include "accounts/ServiceValue.h"
#include "accounts/SignOut.h"
#include "common/UserDefaultsUtils.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/Theme.h"
#include "service/HandlerBusiness.h"

#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

AccountSetViewController::AccountSetViewController(QWidget *parent)
    : BaseViewController(parent)
{
    setObjectName(QStringLiteral("AccountSetViewController"));
}

void AccountSetViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("账号设置"));
    m_arrayCell = {QStringLiteral("账号"), QStringLiteral("修改密码"), QStringLiteral("手机绑定")};

    m_tableAccount = new QTableWidget(int(m_arrayCell.size()), 3, this);
    m_tableAccount->setObjectName(QStringLiteral("tableAccount"));
    m_tableAccount->horizontalHeader()->hide();
    m_tableAccount->verticalHeader()->hide();
    m_tableAccount->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_tableAccount->horizontalHeader()->setSectionResizeMode(TitleColumn, QHeaderView::ResizeToContents);
    m_tableAccount->horizontalHeader()->setSectionResizeMode(DetailColumn, QHeaderView::Stretch);
    m_tableAccount->horizontalHeader()->setSectionResizeMode(AccessoryColumn, QHeaderView::Fixed);
    m_tableAccount->horizontalHeader()->resizeSection(AccessoryColumn, 28);
    m_tableAccount->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableAccount->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableAccount->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableAccount->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableAccount->setFixedHeight(kRowHeight * int(m_arrayCell.size()) + 2);
    m_tableAccount->setFont(Theme::systemFont(16));
    // Separators across the whole width.
    m_tableAccount->setShowGrid(false);
    m_tableAccount->setStyleSheet(QStringLiteral(
        "QTableWidget { background: white; border: none; }"
        " QTableWidget::item { border-bottom: 1px solid rgb(224,224,224); padding-left: 12px; padding-right: 4px; }"));

    m_btnLogout = new QPushButton(QStringLiteral("退出登录"), this);
    m_btnLogout->setObjectName(QStringLiteral("btnLogout"));
    m_btnLogout->setFixedHeight(44);
    m_btnLogout->setFont(Theme::systemFont(17));
    m_btnLogout->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background: rgb(230,76,60); border: none; border-radius: 5px; }"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 15, 0, 0);
    layout->setSpacing(30);
    layout->addWidget(m_tableAccount);
    auto *buttonRow = new QVBoxLayout;
    buttonRow->setContentsMargins(15, 0, 15, 0);
    buttonRow->addWidget(m_btnLogout);
    layout->addLayout(buttonRow);
    layout->addStretch(1);

    reloadRows();
    connect(m_tableAccount, &QTableWidget::cellClicked, this, [this](int row, int) { didSelectRow(row); });
    connect(m_btnLogout, &QPushButton::clicked, this, &AccountSetViewController::userLogout);
}

void AccountSetViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    loadUserInfo();
}

void AccountSetViewController::loadUserInfo()
{
    ProgressHUD::showHUDAddedTo(this);
    QPointer<AccountSetViewController> self(this);
    HandlerBusiness::VantorServiceWithFuncode(
        QStringLiteral("100203"),
        QJsonObject{{QStringLiteral("args"),
                     QJsonObject{{QStringLiteral("psnId"), UserDefaultsUtils::stringWithKey(QStringLiteral("psnId"))},
                                 {QStringLiteral("sysCode"), ServiceValue::systemCode()}}}},
        [self](const QVariant &data, const QString &) {
            if (!self)
                return;
            self->m_userModel = UserInfo::fromJson(ServiceValue::object(data));
            self->m_userLoaded = true;
            self->reloadRows();
        },
        [](const QJsonValue &, const QString &messageOut) {
            auto *alert = new AlertView(BundleInfo::displayName(), messageOut, nullptr, QStringLiteral("确定"));
            alert->show();
        },
        [self] {
            if (self)
                ProgressHUD::hideHUDForView(self);
        });
}

void AccountSetViewController::reloadRows()
{
    const bool loaded = m_userLoaded;
    const QStringList details{loaded ? m_userModel.idCardWithHide() : QString(), QString(),
                              loaded ? m_userModel.phoneWithHide() : QString()};
    for (int row = 0; row < m_arrayCell.size(); ++row) {
        auto *title = new QTableWidgetItem(m_arrayCell.at(row));
        auto *detail = new QTableWidgetItem(details.at(row));
        detail->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        detail->setForeground(QColor(142, 142, 147));
        // Rows that lead to another screen carry a disclosure indicator.
        auto *accessory = new QTableWidgetItem(row == 0 ? QString() : QStringLiteral("›"));
        accessory->setTextAlignment(Qt::AlignCenter);
        accessory->setForeground(QColor(199, 199, 204));
        m_tableAccount->setItem(row, TitleColumn, title);
        m_tableAccount->setItem(row, DetailColumn, detail);
        m_tableAccount->setItem(row, AccessoryColumn, accessory);
    }
}

void AccountSetViewController::didSelectRow(int row)
{
    const auto open = [this](const QString &className, bool asDelegate) {
        NavigationController *nav = navigationController();
        ViewController *next = nav ? ScreenRegistry::shared().create(className) : nullptr;
        if (!next)
            return;
        if (asDelegate)
            next->setProperty("delegate", QVariant::fromValue<QObject *>(this));
        nav->pushViewController(next, true);
    };
    if (row == 1)
        open(QStringLiteral("ChangePwdViewController"), true);
    else if (row == 2)
        open(QStringLiteral("PhoneBindViewController"), false);
    m_tableAccount->clearSelection();
}

void AccountSetViewController::userLogout()
{
    SignOut::signOutAndCancelNotifications();
    const WeakDelegate<AccountSetViewControllerDelegate> delegate = m_delegate;
    if (NavigationController *nav = navigationController())
        nav->popToRootViewControllerAnimated(true);
    if (AccountSetViewControllerDelegate *d = delegate.get())
        d->logoutThenReLogin();
}

void AccountSetViewController::changePwdSuccessThenLogout()
{
    if (AccountSetViewControllerDelegate *d = m_delegate.get())
        d->changePwdThenReLogin();
    userLogout();
}
