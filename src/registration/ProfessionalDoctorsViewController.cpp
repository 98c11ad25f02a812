/*
 * Lists the expert doctors of the department and hospital held by ChosenHospital, one row per
 * doctor, loaded through ListPaging. viewDidLoad builds the table and its empty label, then the
 * paging reload calls requestDoctors, whose answer replaces m_rows. Tapping a row reads that same
 * m_rows to open the doctor's information screen.
 */
#include "registration/ProfessionalDoctorsViewController.h"

#include "common/ListPaging.h"
#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "registration/ProfessionalDoctorInfoViewController.h"
#include "registration/models/ExpertDoctorList.h"

#include <QLabel>
#include <QVBoxLayout>

ProfessionalDoctorsViewController::ProfessionalDoctorsViewController(QWidget *parent)
    : BaseViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("ProfessionalDoctorsViewController"));
}

void ProfessionalDoctorsViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("TableView"));
    // The delegate draws each row from what m_rows returns through expertRow, which the header
    // sets as the model's row function.
    m_tableView->setCellDelegate(new ProfessionalDoctorTableViewCell);
    m_tableView->setModel(&m_rows);
    m_noDocLabel = new PlainLabel(QStringLiteral("该科室暂无专家"));
    m_noDocLabel->setObjectName(QStringLiteral("noDocLabel"));
    m_noDocLabel->setAlignment(Qt::AlignCenter);
    Theme::setTextStyle(m_noDocLabel, TextStyle::Body, Theme::placeholderTextColor());
    // The table shows this label in place of its rows when it has none.
    m_tableView->setEmptyView(m_noDocLabel);
    layout->addWidget(m_tableView);
    connect(m_tableView, &TableView::rowTapped, this, [this](int, int row) { didSelectRow(row); });
    m_paging = new ListPaging(
        m_tableView, ListPaging::Mode::RefreshOnly, [this](const PageRequest &request) { requestDoctors(request); },
        this);
    // The first request goes out as soon as the view loads.
    m_paging->reload();
}

void ProfessionalDoctorsViewController::requestDoctors(const PageRequest &request)
{
    const QJsonObject args{{QStringLiteral("deptId"), ChosenHospital::deptId()},
                           {QStringLiteral("hosId"), ChosenHospital::hosId()}};
    // Errors stay silent, and page() ties the call to this request, so m_paging->show replaces
    // m_rows with the answer's docList.
    api()
        .call<ExpertDoctorList>(QStringLiteral("100503"), args, RequestScope::Errors::Silent)
        .withoutSystemCode()
        .busy()
        .page(m_paging, request)
        .success([this, request](const ExpertDoctorList &answer) { m_paging->show(request, m_rows, answer.docList); });
}

void ProfessionalDoctorsViewController::didSelectRow(int row)
{
    // A copy of the rows as they stand now, so a row index outside them is ignored rather than
    // read.
    const QList<DocInfoModel> doctors = m_rows.rows();
    if (row < 0 || row >= doctors.size())
        return;
    auto info = std::make_unique<ProfessionalDoctorInfoViewController>();
    info->setDoctor(doctors.at(row));
    push(std::move(info));
}
