/*
 * Edits the basic indicators on a local copy. The table lists the rows of
 * BasicIndicatorTable::keys(); tapping a row opens that key's picker, and a choice writes into
 * m_info and reloads the rows. Saving sends the copy with 101521. On success the delegate gets the
 * sent values, and the screen pops if it is still on top.
 */
#include "health/ChangeHealthBasicInfoViewController.h"

#include "common/RequestScope.h"
#include "core/Session.h"
#include "health/models/BasicIndicatorTable.h"
#include "platform/foundation/AppConfig.h"
#include "platform/ui/ActionSheetStringPicker.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QVBoxLayout>

ChangeHealthBasicInfoViewController::ChangeHealthBasicInfoViewController(QWidget *parent)
    : BaseViewController(PersonData::Record, parent), m_rows([this](const QString &key, int role) -> QVariant {
          // Each row is a key: it shows the key, a detail text made from the stored value, the
          // caption font and a disclosure arrow; any other role gets nothing.
          switch (role) {
          case Qt::DisplayRole:
              return key;
          case SectionedListModel::DetailRole:
              // A key with no stored value passes a null text to detailText.
              return BasicIndicatorTable::detailText(key, m_info.value(key));
          case Qt::FontRole:
              return Theme::font(TextStyle::Caption);
          case SectionedListModel::AccessoryRole:
              return int(SectionedListModel::Accessory::Disclosure);
          default:
              return QVariant();
          }
      })
{
    setObjectName(QStringLiteral("ChangeHealthBasicInfoViewController"));
}

void ChangeHealthBasicInfoViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("基础指标"));
    Theme::fill(this, Theme::backgroundColor());

    m_table = new TableView(this);
    m_table->setObjectName(QStringLiteral("InfoTable"));
    m_table->setModel(&m_rows);
    Theme::fill(m_table, Theme::backgroundColor());
    auto *gap = new QWidget;
    gap->setFixedHeight(10);
    m_table->setTableHeaderView(gap);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    // Only the row index is used; every key sits in one list.
    connect(m_table, &TableView::rowTapped, this, [this](int, int row) { pickSelect(row); });

    auto *save = new BarButtonItem(QStringLiteral("保存"));
    save->setObjectName(QStringLiteral("btnSave"));
    save->setStyle(BarButtonItem::Style::Done);
    connect(save, &BarButtonItem::triggered, this, &ChangeHealthBasicInfoViewController::changeHealthInfo);
    navigationItem()->setRightBarButtonItem(save);

    reloadRows();
}

void ChangeHealthBasicInfoViewController::reloadRows()
{
    m_rows.setRows(BasicIndicatorTable::keys());
}

void ChangeHealthBasicInfoViewController::pickSelect(int row)
{
    const QStringList keys = BasicIndicatorTable::keys();
    // A row outside the keys, such as -1, opens nothing.
    if (row < 0 || row >= keys.size())
        return;
    const QString key = keys.at(row);
    // The stored text is first converted to the form the service takes, so initialRow can open the
    // picker on the current choice.
    const QString current = BasicIndicatorTable::valueToSend(m_info.value(key));
    ActionSheetStringPicker::show(BasicIndicatorTable::pickerTitle(key), BasicIndicatorTable::choices(key),
                                  BasicIndicatorTable::initialRow(key, current), m_table,
                                  [this, key](int, const QString &text) {
                                      // The choice replaces the stored value and the rows redraw;
                                      // nothing is sent until the save.
                                      m_info.insert(key, text);
                                      reloadRows();
                                  });
}

void ChangeHealthBasicInfoViewController::changeHealthInfo()
{
    // The values are copied so that the delegate gets exactly what was sent, even if a pick
    // changes m_info while the call runs.
    const QMap<QString, QString> sent = m_info;
    api()
        .call(QStringLiteral("101521"), BasicIndicatorTable::saveArguments(Session::psnId(), sent),
              RequestScope::Errors::Alert)
        .withoutSystemCode()
        .besideArgs({{QStringLiteral("sysCode"), AppConfig::instance().string(QStringLiteral("systemCode"))}})
        .busy()
        .userStarted()
        .submits()
        .success([this, sent] {
            // With no delegate left, only the pop happens.
            if (ChangeHealthBasicInfoViewControllerDelegate *d = delegate())
                d->healthBasicInfoSaved(sent);
            if (NavigationController *nav = navigationController(); nav && nav->topViewController() == this)
                nav->popViewControllerAnimated(true);
        });
}
