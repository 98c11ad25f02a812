#include "ReportsScreenTest.h"

#include "common/core/UserDefaultsUtils.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <QListView>
#include <QTest>

namespace ReportsTest {

void signIn(const QString &name, const QString &idCard)
{
    UserDefaultsUtils::saveWithDic(QJsonObject{{QStringLiteral("psnId"), QStringLiteral("P001")},
                                               {QStringLiteral("UserRealName"), name},
                                               {QStringLiteral("idCard"), idCard}});
}

void chooseHospital(const QString &hosId, const QString &hosName)
{
    UserDefaultsUtils::saveWithDic(QJsonObject{{QStringLiteral("selectHosId"), hosId},
                                               {QStringLiteral("selectHosName"), hosName}});
}

void setParameters(const QList<QPair<QString, QString>> &rows)
{
    QJsonArray table;
    for (const auto &row : rows) {
        QJsonObject entry{{QStringLiteral("hosId"), QStringLiteral("1001")}, {QStringLiteral("paramCode"), row.first}};
        if (!row.second.isNull())
            entry.insert(QStringLiteral("paramValue"), row.second);
        table.append(entry);
    }
    UserDefaultsUtils::saveValue(table, QStringLiteral("HosConfigure"));
}

NavigationController *openOverHome(ScreenHarness &h, ViewController *screen)
{
    auto *home = new ViewController;
    home->setObjectName(QStringLiteral("home"));
    NavigationController *stack = h.showInStack(home);
    stack->pushViewController(screen, false);
    return stack;
}

QStringList shownRows(TableView *table)
{
    QStringList out;
    const QAbstractItemModel *model = table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const auto kind = SectionedListModel::Kind(index.data(SectionedListModel::KindRole).toInt());
        if (kind == SectionedListModel::Kind::Footer)
            continue;
        out << (kind == SectionedListModel::Kind::Header ? QStringLiteral("# ") : QString()) + index.data().toString();
    }
    return out;
}

void tapRow(TableView *table, int section, int row)
{
    QTest::mouseClick(table->listView()->viewport(), Qt::LeftButton, {}, table->rowRect(section, row).center());
}

} // namespace ReportsTest
