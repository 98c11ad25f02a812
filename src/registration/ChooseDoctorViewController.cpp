/*
 * Shows the chosen department's doctors for one registration type, one section per registration
 * category, and opens the doctor screen for a tapped row. viewDidLoad builds the table and a
 * paging helper that calls requestPage for each page it wants, and reloadList starts the first
 * one. Each answer replaces m_docList and all sections of m_rows. Registrate later reads the
 * tapped row back out of m_rows, so the row model is the state shared by loading and tapping.
 * m_ghRegType should be set before the view loads, since the cell delegate fixes its date column
 * from it there.
 */
#include "registration/ChooseDoctorViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "core/KQConfigure.h"
#include "platform/ui/NavigationController.h"
#include "registration/DoctorViewController.h"

#include <QVBoxLayout>

ChooseDoctorViewController::ChooseDoctorViewController(QWidget *parent) : BaseViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("ChooseDoctorViewController"));
}

void ChooseDoctorViewController::viewDidLoad()
{
    setTitle(ChosenHospital::deptName());
    // Requests of this list still running when it goes (the doctor screen
    // pushed over it, or the list popped) end with their complete step only.
    api().setEndsOnDisappear(true);
    BaseViewController::viewDidLoad();
    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    // showsDates is fixed when the delegate is built, so a later setGhRegType changes the function
    // code of the next request but not whether dates are painted.
    m_tableView->setCellDelegate(new ChooseDoctorTableViewCell(DoctorList::showsDates(m_ghRegType)));
    m_tableView->setModel(&m_rows);
    // A row tap goes straight to Registrate with its section and row.
    connect(m_tableView, &TableView::rowTapped, this, &ChooseDoctorViewController::Registrate);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableView);
    // In Pages mode the helper hands each PageRequest to requestPage, which must finish it through
    // the paging helper, as both of its paths do.
    m_paging = new ListPaging(
        m_tableView, ListPaging::Mode::Pages, [this](const PageRequest &request) { requestPage(request); }, this);
    reloadList();
}

void ChooseDoctorViewController::reloadList()
{
    m_paging->reload();
}

void ChooseDoctorViewController::requestPage(const PageRequest &request)
{
    const QString funcode = DoctorList::funcode(m_ghRegType);
    if (funcode.isEmpty()) {
        // No function code serves this type: nothing is asked, the list says it is empty.
        m_paging->complete(request)();
        return;
    }
    const QJsonObject args{{QStringLiteral("deptId"), ChosenHospital::deptId()},
                           {QStringLiteral("hosId"), ChosenHospital::hosId()}};
    api()
        .call<DoctorList>(funcode, args, RequestScope::Errors::Silent)
        .busy()
        .page(m_paging, request)
        .success([this](const DoctorList &answer, const QString &messageOut) {
            // Each answer replaces every section. A group becomes one section, titled by
            // categorName with schemeList as its rows, and the third field is left empty.
            m_docList = answer;
            QList<TableModel<DoctorListRow>::Section> sections;
            for (const DoctorList::Group &group : answer.dataList)
                sections.append({group.categorName, group.schemeList, QString()});
            m_rows.setSections(sections);
            // An empty answer has already cleared the table, and the server's message is shown as
            // an alert.
            if (answer.dataList.isEmpty())
                alert(messageOut);
        });
    // A refusal is no empty schedule: the table says it with its words and 重新加载.
}

void ChooseDoctorViewController::Registrate(int section, int row)
{
    // Out-of-range indexes return without opening anything.
    if (section < 0 || section >= m_rows.sectionCount() || row < 0 || row >= m_rows.rowsInSection(section))
        return;
    // The screen's values come from the row, the registration type and the HOS_DISPLAY_BY_GROUP
    // setting.
    const DoctorListRow::DoctorScreen values =
        m_rows.at(section, row)
            .doctorScreen(m_ghRegType, KQConfigure::configure(QStringLiteral("HOS_DISPLAY_BY_GROUP")));
    auto doctor = std::make_unique<DoctorViewController>();
    doctor->setDocId(values.docId);
    doctor->setCategor(values.categor);
    doctor->setGhRegType(values.ghRegType);
    doctor->setDocName(values.docName);
    // schId is optional: the doctor screen gets one only when the row yields it.
    if (values.schId)
        doctor->setSchId(*values.schId);
    push(std::move(doctor));
}
