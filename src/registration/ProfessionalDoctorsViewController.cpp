#include "registration/ProfessionalDoctorsViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "platform/json/JsonModelMapper.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "registration/DoctorList.h"
#include "registration/models/DocInfoModel.h"
#include "registration/ProfessionalDoctorTableViewCell.h"

#include <QJsonArray>
#include <QLabel>
#include <QVBoxLayout>

ProfessionalDoctorsViewController::ProfessionalDoctorsViewController(QWidget *parent)
    : BaseViewController(parent), m_rows([](const QJsonObject &entry, int role) -> QVariant {
          switch (role) {
          case Qt::DisplayRole:
              return DoctorList::text(entry, "docName");
          case ProfessionalDoctorTableViewCell::JobRole:
              return DoctorList::text(entry, "docTitle");
          case ProfessionalDoctorTableViewCell::IntroRole:
              return DoctorList::goodAtText(entry);
          case ProfessionalDoctorTableViewCell::PhotoRole:
              return DoctorList::text(entry, "docPhoto");
          default:
              return QVariant();
          }
      })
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
    m_tableView->setCellDelegate(new ProfessionalDoctorTableViewCell);
    m_tableView->setModel(&m_rows);
    m_noDocLabel = new PlainLabel(QStringLiteral("该科室暂无专家"));
    m_noDocLabel->setObjectName(QStringLiteral("noDocLabel"));
    m_noDocLabel->setAlignment(Qt::AlignCenter);
    Theme::setTextStyle(m_noDocLabel, TextStyle::Body, Theme::placeholderTextColor());
    m_tableView->setEmptyView(m_noDocLabel);
    layout->addWidget(m_tableView);
    connect(m_tableView, &TableView::rowTapped, this, [this](int, int row) { didSelectRow(row); });

    const QJsonObject args{{QStringLiteral("deptId"), ChosenHospital::deptId()},
                           {QStringLiteral("hosId"), ChosenHospital::hosId()}};
    api()
        .call<QJsonObject>(QStringLiteral("100503"), args, RequestScope::Errors::Silent)
        .withoutSystemCode()
        .busy()
        .complete([this] { m_tableView->setEmptyStateEnabled(true); })
        .success([this](const QJsonObject &answer) {
            QList<QJsonObject> doctors;
            for (const QJsonValue &entry : answer.value(QStringLiteral("docList")).toArray())
                doctors.append(entry.toObject());
            m_rows.setRows(doctors);
        });
}

void ProfessionalDoctorsViewController::didSelectRow(int row)
{
    const QList<QJsonObject> doctors = m_rows.rows();
    if (row < 0 || row >= doctors.size())
        return;
    const DocInfoModel doctor = JsonModelMapper::fromJson<DocInfoModel>(doctors.at(row)).value_or(DocInfoModel());
    pushScreen(QStringLiteral("ProfessionalDoctorInfoViewController"),
               {{QStringLiteral("doctor"), QVariant::fromValue(doctor)}});
}
