/*
 * Shows a plain table whose model maps each string to its display text only; viewDidLoad fills it
 * with one fixed row.
 */
#include "accounts/SearchCardViewController.h"

#include "platform/ui/TableView.h"

#include <QVBoxLayout>

SearchCardViewController::SearchCardViewController(QWidget *parent)
    : BaseViewController(PersonData::None, parent),
      m_rows([](const QString &text, int role) { return role == Qt::DisplayRole ? QVariant(text) : QVariant(); })
{
    setObjectName(QStringLiteral("SearchCardViewController"));
}

void SearchCardViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setModel(&m_rows);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableView);
    m_rows.setRows({QStringLiteral("123")});
}
