/*
 * Holds the shared behaviour of every screen: it lazily owns the screen's request scope, opens
 * alerts and notices and keeps them, makes screens through the registry and pushes or presents
 * them, and draws a load state either as a covering failure view or as a single reload alert. A
 * process-wide counter, fed by the signed-in-person-changed notification, backs personGeneration.
 * When that notification reaches a screen, personChanged clears typed text and, for screens with
 * person data, cancels calls, makes the book forget the person, records and empties its lists and
 * withdraws kept alerts. It then leaves the stack (Record), runs the screen's step at once, or
 * defers the step to the next viewWillAppear.
 */
#include "common/BaseViewController.h"

#include "common/AppUtils.h"
#include "common/ListPaging.h"
#include "common/RequestScope.h"
#include "core/Session.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/NotificationHub.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/AutoHide.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/KeyboardManager.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/OverlayView.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toast.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

namespace {

// A function-local static, so the counter exists on first use; one value is shared by all screens
// and read through personGeneration.
quint64 &personChanges()
{
    static quint64 changes = 0;
    return changes;
}

// Counted before any screen hears of the change.
void countPersonChanges()
{
    // std::exchange returns the old flag, so only the first call registers the counting observer;
    // later calls from each constructor or from personGeneration return at once, and a change is
    // counted once, not once per screen.
    static bool counting = false;
    if (std::exchange(counting, true))
        return;
    NotificationHub::shared().observe(NotificationName::SignedInPersonChanged, &NotificationHub::shared(),
                                      [](const QVariant &) { ++personChanges(); });
}

} // namespace

BaseViewController::BaseViewController(PersonData personData, QWidget *parent)
    : ViewController(parent), m_personData(personData)
{
    // Called before this screen's own observer is registered below.
    countPersonChanges();
    // Record screens get a default step that a later whenPersonChanges replaces. For example, a
    // record screen at the root of its stack cannot leave it (leaveStack returns false), so this
    // step runs: it hides the children, clears the title and right items, and closes the request
    // scope.
    if (personData == PersonData::Record)
        m_personChanged = [this] {
            forgetShownContent();
            // Whatever it would ask next would be the previous person's record.
            api().close();
        };
    NotificationHub::shared().observe(NotificationName::SignedInPersonChanged, this,
                                      [this](const QVariant &) { personChanged(); });
}

BaseViewController::~BaseViewController()
{
    // The alert said what this screen did not get; it goes with the screen.
    if (m_noAnswerAlert)
        m_noAnswerAlert->withdraw();
}

// Also hooks the counter, so a read before any screen is made still counts later changes; the
// first read returns 0.
quint64 BaseViewController::personGeneration()
{
    countPersonChanges();
    return personChanges();
}

// Made on first use; m_api stays null until then, which viewDidDisappear relies on so it does not
// build a scope just to tell it the screen went away.
RequestScope &BaseViewController::api()
{
    if (!m_api)
        m_api = std::make_unique<RequestScope>(this);
    return *m_api;
}

void BaseViewController::showToast(const QString &text, int hideAfterMs)
{
    endEditing();
    Toast::showDetail(this, text, hideAfterMs);
}

// Ownership passes to the navigation controller only when both a screen and a stack exist;
// otherwise the unique_ptr deletes the screen as it goes out of scope here, and nullptr is
// returned.
ViewController *BaseViewController::pushOwned(std::unique_ptr<ViewController> screen, bool animated)
{
    NavigationController *nav = navigationController();
    if (!screen || !nav)
        return nullptr;
    ViewController *pushed = screen.release();
    nav->pushViewController(pushed, animated);
    return pushed;
}

ViewController *BaseViewController::presentOwned(ViewController *presenter, std::unique_ptr<ViewController> screen,
                                                 bool animated)
{
    if (!screen || !presenter)
        return nullptr;
    ViewController *presented = screen.release();
    // The presented screen becomes the root of a new NavigationController, and that controller is
    // what is presented.
    presenter->presentViewController(new NavigationController(presented), animated);
    return presented;
}

std::unique_ptr<ViewController> BaseViewController::makeScreen(const QString &className, const QVariantMap &properties)
{
    // The registry hands back a raw pointer, which is wrapped at once so that a screen nobody
    // pushes is deleted.
    std::unique_ptr<ViewController> screen(ScreenRegistry::shared().create(className, properties));
    if (!screen)
        showToast(QStringLiteral("暂无数据"));
    return screen;
}

ViewController *BaseViewController::pushScreen(const QString &className, const QVariantMap &properties,
                                               const QString &title)
{
    // Checked before making the screen, so nothing is built without a stack; the user sees the
    // same toast as for an unknown class.
    if (!navigationController()) {
        showToast(QStringLiteral("暂无数据"));
        return nullptr;
    }
    std::unique_ptr<ViewController> next = makeScreen(className, properties);
    // Only a null title keeps the screen's own: QString() keeps it, while an empty but non-null
    // string does replace it.
    if (next && !title.isNull())
        next->setTitle(title);
    return push(std::move(next));
}

AlertView *BaseViewController::appAlert(const QString &message, const QString &cancelTitle,
                                        const QStringList &otherTitles)
{
    auto *alert = new AlertView(BundleInfo::displayName(), message, nullptr, cancelTitle, otherTitles);
    alert->show();
    return alert;
}

AlertView *BaseViewController::alert(const QString &message, const QString &button, std::function<void()> pressed)
{
    AlertView *shown = appAlert(message, button);
    // Kept so that personChanged can withdraw it.
    keepAlert(shown);
    if (pressed)
        shown->setCallback([pressed = std::move(pressed)](int) { pressed(); }, this);
    return shown;
}

AlertView *BaseViewController::confirm(const QString &message, const QString &cancelTitle, const QString &confirmTitle,
                                       std::function<void()> confirmed, std::function<void()> cancelled)
{
    AlertView *shown = appAlert(message, cancelTitle, {confirmTitle});
    keepAlert(shown);
    // Index 1 runs confirmed and index 0 runs cancelled; any other index runs neither. For
    // example, "重新加载" in the no-answer alert is index 1 and calls runReload.
    shown->setCallback(
        [confirmed = std::move(confirmed), cancelled = std::move(cancelled)](int index) {
            if (index == 1 && confirmed)
                confirmed();
            else if (index == 0 && cancelled)
                cancelled();
        },
        this);
    return shown;
}

AlertView *BaseViewController::appNotice(const QString &message, double seconds)
{
    // An empty title and no button titles; AutoHide dismisses it after the given seconds.
    auto *shown = new AlertView(QString(), message);
    AutoHide::setWithMessage(shown, message, seconds);
    shown->show();
    return shown;
}

AlertView *BaseViewController::notice(const QString &message, double seconds, std::function<void()> gone)
{
    AlertView *shown = appNotice(message, seconds);
    keepAlert(shown);
    if (gone)
        shown->setCallback([gone = std::move(gone)](int) { gone(); }, this);
    return shown;
}

void BaseViewController::alertThenClose(const QString &message)
{
    // The pop only happens if the screen still has a stack when the button is pressed.
    alert(message, QStringLiteral("确定"), [this] {
        if (NavigationController *nav = navigationController())
            nav->popViewControllerAnimated(true);
    });
}

// For example, Refused with refusalSaid true gives false, so no failure view is drawn.
bool BaseViewController::drawsAsFailure(const LoadState &state) const
{
    // A refusal nobody said is said as a failure is, in its own words.
    return state.phase == LoadState::Phase::Unanswered
           || (state.phase == LoadState::Phase::Refused && !state.refusalSaid);
}

void BaseViewController::drawLoadState()
{
    const LoadState &state = loadState();
    // With no failure to show, both failure forms are cleared: the covering view and any open
    // no-answer alert.
    if (!showsFailure()) {
        hideLoadFailed();
        if (m_noAnswerAlert)
            m_noAnswerAlert->withdraw();
        return;
    }
    // Screens without no-answer alerts get the covering view with the state's text. Otherwise a
    // single alert is opened, and no second one while it still exists. An empty failure text falls
    // back to the transport failure text.
    if (!m_noAnswerAlerts) {
        showLoadFailed(state.failureText);
        return;
    }
    // One alert says it for every load of the form that got none.
    if (!m_noAnswerAlert)
        m_noAnswerAlert =
            confirm(state.failureText.isEmpty() ? RequestScope::transportFailureText() : state.failureText,
                    QStringLiteral("确定"), QStringLiteral("重新加载"), [this] { runReload(); });
}

void BaseViewController::showLoadFailed(const QString &text)
{
    // Made once and then reused for every later failure.
    if (!m_loadFailedView) {
        m_loadFailedView = new LoadFailedView(this);
        Theme::fill(m_loadFailedView, Theme::backgroundColor());
        connect(m_loadFailedView, &LoadFailedView::reloadTapped, this, [this] { runReload(); });
    }
    m_loadFailedView->setFailureText(text);
    // Ends keyboard input in the fields the view is about to cover.
    endEditing();
    m_loadFailedView->coverParent();
    m_loadFailedView->show();
    // What the bar offers acts on the content the failure view covers.
    navigationItem()->setHidesRightItems(true);
}

void BaseViewController::hideLoadFailed()
{
    if (m_loadFailedView)
        m_loadFailedView->hide();
    // Also works when the view was never made; the right items are always shown again.
    navigationItem()->setHidesRightItems(false);
}

QList<QWidget *> BaseViewController::contentWidgets()
{
    QList<QWidget *> out;
    // Only direct children. The failure view and any OverlayView child are left out.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child != m_loadFailedView && !qobject_cast<OverlayView *>(child))
            out << child;
    return out;
}

QWidget *BaseViewController::failureView()
{
    return shownLoadFailedView();
}

LoadFailedView *BaseViewController::shownLoadFailedView() const
{
    // Null both when the view was never made and when it is hidden.
    return m_loadFailedView && !m_loadFailedView->isHidden() ? m_loadFailedView : nullptr;
}

void BaseViewController::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    if (m_api)
        m_api->screenDidDisappear();
}

void BaseViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    KeyboardManager &keyboard = KeyboardManager::sharedManager();
    // The keyboard manager is shared, so each screen that loads applies the same settings again.
    keyboard.setEnabled(true);
    keyboard.setShouldResignOnTouchOutside(true);
    navigationItem()->setBackBarButtonItem(AppUtils::navigationBackButtonWithNoTitle());
    // Without autoFillBackground, Qt does not paint the palette's Window colour behind the widget.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Theme::backgroundColor());
    setPalette(palette);
}

void BaseViewController::whenPersonChanges(std::function<void()> changed)
{
    // Replaces any earlier step, including the default one a Record screen gets.
    m_personChanged = std::move(changed);
}

void BaseViewController::whenPersonChanges(std::function<void()> forget, std::function<void()> ask)
{
    // forget always runs; ask runs only while the screen is appeared and someone is signed in.
    whenPersonChanges([this, forget = std::move(forget), ask = std::move(ask)] {
        forget();
        // Nobody signed in is asked nothing for.
        if (isAppeared() && Session::isSignedIn())
            ask();
    });
}

void BaseViewController::keepAlert(AlertView *alert)
{
    // Pointers to alerts that are already gone are pruned, so the list does not grow with every
    // alert.
    m_alerts.removeIf([](const QPointer<AlertView> &kept) { return !kept; });
    m_alerts.append(alert);
}

void BaseViewController::personChanged()
{
    // What the previous person typed is theirs, whatever the screen shows.
    forgetTypedText();
    if (m_personData == PersonData::None)
        return;
    // The previous person's calls are cancelled before their lists are emptied.
    api().cancelAll();
    // A "重新加载" after the change must not send the previous person's calls,
    // and no part or list keeps what it showed of them.
    api().book().forgetPerson();
    // Searches every ListPaging descendant, not only direct children. The contains check stops a
    // list from being recorded twice when several changes come before the step runs.
    for (ListPaging *list : findChildren<ListPaging *>()) {
        if (list->wasAsked() && !m_listsToAskAgain.contains(list))
            m_listsToAskAgain << list;
        list->forget();
    }
    // m_alerts is emptied first; pointers to alerts already gone are skipped.
    for (const QPointer<AlertView> &alert : std::exchange(m_alerts, {}))
        if (alert)
            alert->withdraw();
    // At once, hidden or not: a stack shown later has nothing of the record left to show.
    if (m_personData == PersonData::Record && leaveStack())
        return;
    // A screen that is disappearing or gone only sets the flag, and viewWillAppear runs the step
    // later. A Record screen that could not leave its stack also reaches this point.
    if (appearance() != Appearance::Appeared && appearance() != Appearance::Appearing) {
        m_personChangePending = true;
        return;
    }
    runPersonStep(false);
}

void BaseViewController::runPersonStep(bool appearing)
{
    // Run from a copy: the screen may set another.
    if (const std::function<void()> run = m_personChanged)
        run();
    // When appearing, this is deferred by a zero timer to the next event-loop turn. A list deleted
    // since the change is a null QPointer and is skipped, and so is one the step already asked.
    // For example, if lists A and B were asked and the step reloads A, only B is reloaded here.
    const auto askAgain = [this] {
        // Nobody signed in is asked nothing for: the lists wait for the next person.
        if (!Session::isSignedIn())
            return;
        // A list the screen asked itself is asked once.
        const QList<QPointer<ListPaging>> lists = std::exchange(m_listsToAskAgain, {});
        for (const QPointer<ListPaging> &list : lists)
            if (list && !list->wasAsked())
                list->reload();
    };
    // Appearing, after the screen's own viewWillAppear, which may ask itself.
    if (appearing)
        QTimer::singleShot(0, this, askAgain);
    else
        askAgain();
}

bool BaseViewController::leaveStack()
{
    NavigationController *nav = navigationController();
    if (!nav)
        return false;
    // A screen shown inside another leaves with the screen holding it.
    ViewController *inStack = this;
    // Walks up the parents until it reaches the controller that sits directly in the navigation
    // stack.
    while (inStack->parentViewController() && inStack->parentViewController() != nav)
        inStack = inStack->parentViewController();
    const QList<ViewController *> stack = nav->viewControllers();
    const qsizetype index = stack.indexOf(inStack);
    // Index 0 is the root and -1 means not found; both return false. For example, with the stack
    // [list, record, detail] and this as record (index 1), it pops to list without animation,
    // taking record and detail off.
    if (index <= 0)
        return false;
    nav->popToViewController(stack.at(index - 1), false);
    return true;
}

void BaseViewController::forgetTypedText()
{
    // The screen's own fields, and those it put on the bar (a search field).
    QList<QWidget *> holders{this};
    // The custom views of the bar items are added as holders of their own, alongside the screen.
    for (const QList<BarButtonItem *> &items :
         {navigationItem()->leftBarButtonItems(), navigationItem()->rightBarButtonItems()})
        for (BarButtonItem *item : items)
            if (item && item->customView())
                holders << item->customView();
    for (QWidget *holder : holders) {
        QList<QLineEdit *> fields = holder->findChildren<QLineEdit *>();
        // findChildren never returns the holder itself, so a custom view that is itself a
        // QLineEdit is added here.
        if (auto *field = qobject_cast<QLineEdit *>(holder))
            fields << field;
        for (QLineEdit *field : fields)
            if (!field->isReadOnly())
                field->clear();
        for (QTextEdit *edit : holder->findChildren<QTextEdit *>())
            if (!edit->isReadOnly())
                edit->clear();
        for (QPlainTextEdit *edit : holder->findChildren<QPlainTextEdit *>())
            if (!edit->isReadOnly())
                edit->clear();
    }
}

void BaseViewController::forgetShownContent()
{
    endEditing();
    // A title may name the record (a disease, a report).
    setTitle(QString());
    // Unlike contentWidgets, overlay children are hidden too; only the failure view is spared.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child != m_loadFailedView)
            child->hide();
    navigationItem()->setRightBarButtonItems({});
}

void BaseViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // std::exchange clears the flag, so the step runs once however many changes came while the
    // screen was hidden.
    if (std::exchange(m_personChangePending, false))
        runPersonStep(true);
}
