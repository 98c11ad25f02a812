/*
 * A favourite toggle for one doctor. m_action decides both what a click does and which icon shows;
 * it is set directly or from an isCollect answer through takeIsCollect. A click first checks
 * sign-in on the owning screen, then sends the add or remove call. Only that call's success flips
 * m_action, so a failed call leaves the button as it was.
 */
#include "registration/DoctorFavouriteButton.h"

#include "common/BaseViewController.h"
#include "common/RequestScope.h"
#include "common/SignInGate.h"
#include "core/Session.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"
#include "registration/models/DoctorInfoRules.h"

namespace {
const QSize kCollectIcon(40, 40);
} // namespace

DoctorFavouriteButton::DoctorFavouriteButton(BaseViewController *screen, std::function<QString()> docId,
                                             QWidget *parent)
    : QPushButton(parent), m_screen(screen), m_docId(std::move(docId))
{
    setObjectName(QStringLiteral("CollectBtn"));
    setFixedSize(44, 44);
    setIconSize(kCollectIcon);
    setIcon(SvgImage::icon(QStringLiteral(":/images/CollectBtn.svg"), kCollectIcon));
    Theme::setButtonStyle(this, ButtonStyle::Plain, Qt::white);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QPushButton::clicked, this, [this] {
        // With Action::None a click does nothing.
        if (m_action == Action::Add)
            addDoctor();
        else if (m_action == Action::Remove)
            removeDoctor();
    });
}

void DoctorFavouriteButton::setAction(Action action)
{
    m_action = action;
    // Every action other than Remove, None included, shows the collect picture.
    const QString picture = action == Action::Remove ? QStringLiteral(":/images/deCollectBtn.svg")
                                                     : QStringLiteral(":/images/CollectBtn.svg");
    setIcon(SvgImage::icon(picture, kCollectIcon));
}

void DoctorFavouriteButton::takeIsCollect(const QString &isCollect)
{
    switch (DoctorInfoRules::favouriteState(isCollect)) {
    case DoctorInfoRules::Favourite::Add:
        setAction(Action::Add);
        break;
    case DoctorInfoRules::Favourite::Remove:
        setAction(Action::Remove);
        break;
    // Unchanged keeps the current action and icon.
    case DoctorInfoRules::Favourite::Unchanged:
        break;
    }
}

void DoctorFavouriteButton::addDoctor()
{
    // When requireSignIn returns false, no call is made and the action stays as it is.
    if (!SignInGate::requireSignIn(m_screen))
        return;
    // The doctor id is read at tap time; an empty id gets an alert and no call.
    const QString docId = m_docId();
    if (docId.isEmpty()) {
        BaseViewController::appAlert(QStringLiteral("当前用户不能关注"));
        return;
    }
    // Service errors are not shown. On success the action becomes Remove, so the next tap removes
    // the doctor.
    m_screen->api()
        .call(QStringLiteral("100601"), DoctorInfoRules::addArgs(Session::psnId(), docId), RequestScope::Errors::Silent)
        .busy()
        .userStarted()
        .success([this] { setAction(Action::Remove); });
}

void DoctorFavouriteButton::removeDoctor()
{
    if (!SignInGate::requireSignIn(m_screen))
        return;
    // The doctor id is read again at tap time; success turns the action back to Add.
    m_screen->api()
        .call(QStringLiteral("100604"), DoctorInfoRules::removeArgs(Session::psnId(), m_docId()),
              RequestScope::Errors::Silent)
        .busy()
        .userStarted()
        .success([this] { setAction(Action::Add); });
}
