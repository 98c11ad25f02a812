/*
 * The pharmacy services list has two fixed rows, the drug catalogue and the medication reminders,
 * each with a text, an icon and a disclosure mark. A catalogue tap opens the web screen on an
 * address built from the service root, the system code and the chosen hospital. A reminder tap
 * first requires sign-in, then hands a notice-check action carrying the hospital and person ids to
 * TileOpener. When sign-in completes, the delegate call replays the reminder tap.
 */
#include "hospitals/PharmacyServiceViewController.h"

#include "common/SignInGate.h"
#include "core/ChosenHospital.h"
#include "core/Session.h"
#include "hospitals/TileOpener.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/WebAddress.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QVBoxLayout>

namespace {
QString rowText(int row)
{
    // Any row other than the catalogue reads as the reminders.
    return row == PharmacyServiceViewController::DrugCatalogue ? QStringLiteral("药品目录")
                                                               : QStringLiteral("用药提醒");
}
} // namespace

PharmacyServiceViewController::PharmacyServiceViewController(QWidget *parent)
    : BaseViewController(PersonData::None, parent), m_rows([](int row, int role) -> QVariant {
          switch (role) {
          case Qt::DisplayRole:
              return rowText(row);
          case Qt::DecorationRole:
              // The icon file is named by the row text; for example, row 0 loads
              // ":/images/药品目录.svg" at 24×24.
              return SvgImage::icon(QStringLiteral(":/images/%1.svg").arg(rowText(row)), QSize(24, 24));
          case SectionedListModel::AccessoryRole:
              return int(SectionedListModel::Accessory::Disclosure);
          default:
              return QVariant();
          }
      })
{
    setObjectName(QStringLiteral("PharmacyServiceViewController"));
}

void PharmacyServiceViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    m_tableview = new TableView(this);
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setModel(&m_rows);
    Theme::fill(m_tableview, Theme::backgroundColor());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, Theme::blockGap(), 0, 0);
    layout->addWidget(m_tableview);
    connect(m_tableview, &TableView::rowTapped, this, &PharmacyServiceViewController::didSelectRow);
    m_rows.setRows({DrugCatalogue, MedicationReminders});
}

QUrl PharmacyServiceViewController::drugCatalogueAddress()
{
    const QUrl root = WebAddress::fromServiceText(AppConfig::instance().string(QStringLiteral("serviceRoot")));
    // With no valid service root the address is empty, and the catalogue tap then passes empty
    // text as strWebAdd.
    if (!root.isValid())
        return QUrl();
    // Values are encoded one by one: an id holding "&" or "#" stays one value.
    return WebAddress::withQuery(
        root.resolved(QUrl(QStringLiteral("jsp/showDrugSortList.htm"))),
        {{QStringLiteral("sysCode"), AppConfig::instance().string(QStringLiteral("systemCode"))},
         {QStringLiteral("hosId"), ChosenHospital::hosId()}});
}

void PharmacyServiceViewController::didSelectRow(int, int row)
{
    FunctionTileTable::Action action;
    if (row == DrugCatalogue) {
        action.kind = FunctionTileTable::Action::Kind::Open;
        action.className = QStringLiteral("HomeWebViewController");
        action.properties.insert(QStringLiteral("strWebAdd"), drugCatalogueAddress().toString());
        // The page brings its own heading; the bar shows only when it could not load.
        action.setsTitle = true;
        action.title = rowText(row);
        TileOpener::perform(action, this);
        return;
    }
    // Rows other than the two known ones are ignored.
    if (row != MedicationReminders)
        return;
    // Without sign-in the tap stops here; this screen is passed as the delegate that is told when
    // sign-in completes.
    if (!SignInGate::requireSignIn(this, this))
        return;
    action.kind = FunctionTileTable::Action::Kind::MedicationNoticeCheck;
    action.hosId = ChosenHospital::hosId();
    action.psnId = Session::psnId();
    action.className = QStringLiteral("MedicationReminderListViewController");
    action.setsTitle = true;
    action.title = QStringLiteral("用药提醒");
    TileOpener::perform(action, this);
}

void PharmacyServiceViewController::loginCompleteThenPushNextViewcontroller()
{
    // Replays the reminder tap after sign-in, going through the gate again.
    didSelectRow(0, MedicationReminders);
}
