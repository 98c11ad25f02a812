/*
 * Holds what the number grid and the time-slot list share. Its viewDidLoad must run first inside
 * the subclass's own: it creates the column layout, the head widget and the coloured headline,
 * which the subclass then extends through headLayout() and screenLayout(). askSlots sends the
 * 100708 request for m_sch and hands the answer to the subclass's callback. openConfirm pushes the
 * info screen with m_sch, the chosen slot and m_ghRegType. setSch has to come before the view
 * loads, because both the headline and the request read m_sch.
 */
#include "registration/ChooseSlotViewController.h"

#include "common/AttributeText.h"
#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"
#include "registration/InfoViewController.h"

#include <QLabel>
#include <QVBoxLayout>

ChooseSlotViewController::ChooseSlotViewController(const QString &headlineName, TextStyle headlineStyle,
                                                   QWidget *parent)
    : BaseViewController(PersonData::None, parent), m_headlineName(headlineName), m_headlineStyle(headlineStyle)
{ }

void ChooseSlotViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("选择就诊时段"));

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    m_head = new QWidget(this);
    m_head->setAutoFillBackground(true);
    Theme::fill(m_head, Theme::cellColor());
    m_headLayout = new QVBoxLayout(m_head);
    m_headLayout->setContentsMargins(Theme::sideMargins(10, 10));
    m_headLayout->setSpacing(6);
    m_headline = new PlainLabel(m_head);
    m_headline->setObjectName(m_headlineName);
    int doctorStart = 0;
    // SlotList::header returns the text and writes into doctorStart where the doctor part begins,
    // and the colour ranges below are placed from that offset.
    const QString header = SlotList::header(m_sch, ChosenHospital::deptName(), &doctorStart);
    AttributeText::setAttributedTextWithText(
        m_headline, header, {0, doctorStart - 3, doctorStart},
        {Theme::emphasisTextColor(), Theme::themeColor(), Theme::emphasisTextColor()}, Theme::font(m_headlineStyle));
    m_headLayout->addWidget(m_headline);
    m_layout->addWidget(m_head);
}

void ChooseSlotViewController::askSlots(std::function<void(const SlotList &)> shown)
{
    api()
        .call<SlotList>(QStringLiteral("100708"),
                        SlotList::requestArgs(m_sch, ChosenHospital::hosId(), DeviceIdentifier::withoutHyphens()),
                        RequestScope::Errors::Silent)
        .busy()
        .success([shown = std::move(shown)](const SlotList &answer) { shown(answer); });
}

void ChooseSlotViewController::openConfirm(const ScheduleSlot &slot)
{
    auto info = std::make_unique<InfoViewController>();
    info->setSch(m_sch);
    info->setNumberDic(slot);
    info->setGhRegType(m_ghRegType);
    push(std::move(info));
}
