#include "messages/MyMessageViewController.h"

#include "messages/MessageScreenOpener.h"
#include "messages/MessageTableViewCell.h"
#include "messages/stores/LocalDBManager.h"
#include "platform/clients/AppIconBadge.h"
#include "platform/json/IntegerValue.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

MyMessageViewController::MyMessageViewController(QWidget *parent)
    : BaseViewController(PersonData::Lists, parent),
      m_rows([](const MessageCentreRules::Entry &entry, int role) { return MessageTableViewCell::data(entry, role); })
{
    setTitle(QStringLiteral("消息"));
}

void MyMessageViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto *table = new TableView(this);
    m_tableView = table;
    table->setObjectName(QStringLiteral("messageTableView"));
    table->setCellDelegate(new MessageTableViewCell);
    table->setModel(&m_rows);
    connect(table, &TableView::rowTapped, this, &MyMessageViewController::didSelectRow);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table);
    m_noInfoLabel = new PlainLabel(QStringLiteral("暂无消息"));
    m_noInfoLabel->setObjectName(QStringLiteral("noInfoLabel"));
    m_noInfoLabel->setAlignment(Qt::AlignCenter);
    Theme::setTextStyle(m_noInfoLabel, TextStyle::Body, Theme::placeholderTextColor());
    table->setEmptyView(m_noInfoLabel);
    loadLocalDB();
    // The newest messages and the unread counts are the signed-in person's.
    whenPersonChanges([this] { loadLocalDB(); });
}

void MyMessageViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    loadLocalDB();
}

void MyMessageViewController::setBadge(const QString &badge)
{
    m_badge = badge;
    loadLocalDB();
}

void MyMessageViewController::loadLocalDB()
{
    LocalDBManager &store = LocalDBManager::sharedManager();
    if (isViewLoaded()) {
        m_rows.setRows(MessageCentreRules::entries(store));
        // The store answers at once: an empty one is known to be empty.
        m_tableView->setEmptyStateEnabled(true);
    }
    setUnreadTotal(store.getUnReadNum());
}

void MyMessageViewController::setUnreadTotal(const QString &total)
{
    const int unread = IntegerValue::of(total);
    // The tab bar holding this screen's stack; before the screen is in one there is no tab to mark.
    if (TabBarController *tabs = tabBarController()) {
        if (ViewController *tab = tabs->viewControllers().value(1))
            tab->tabBarItem()->setBadgeValue(unread == 0 ? QString() : total);
    }
    AppIconBadge::shared().setBadgeNumber(unread);
}

void MyMessageViewController::didSelectRow(int, int row)
{
    const QList<MessageCentreRules::Entry> rows = m_rows.rows();
    if (row < 0 || row >= rows.size())
        return;
    const MessageCentreRules::Category *category = MessageCentreRules::categoryTitled(rows.at(row).title);
    if (category)
        MessageScreenOpener::push(this, category->screenClass);
}
