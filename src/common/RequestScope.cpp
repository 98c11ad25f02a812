#include "common/RequestScope.h"

#include "common/BaseViewController.h"
#include "common/ListPaging.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/LaunchGate.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/web/WebView.h"
#include "service/HandlerBusiness.h"

#include <QJsonDocument>
#include <algorithm>

RequestScope::RequestScope(BaseViewController *screen) : m_screen(screen)
{ }

RequestScope::~RequestScope()
{
    *m_alive = false;
    for (const ServiceRequestPtr &request : std::exchange(m_requests, {}))
        request->abandon();
    if (m_hud)
        m_hud->hideAnimated(false);
}

bool RequestScope::lives(const std::weak_ptr<bool> &alive)
{
    const std::shared_ptr<bool> live = alive.lock();
    return live && *live;
}

QString RequestScope::transportFailureText()
{
    return QStringLiteral("无法连接到服务器");
}

QString RequestScope::unreadableAnswerText()
{
    return QStringLiteral("加载失败，请稍后重试");
}

bool RequestScope::isUnreached(const QJsonValue &code)
{
    return code == QJsonValue(QStringLiteral("9999"));
}

int RequestScope::pendingCount() const
{
    int count = 0;
    for (const ServiceRequestPtr &request : m_requests)
        count += request->isFinished() ? 0 : 1;
    return count;
}

void RequestScope::cancelAll()
{
    // Each cancel runs its caller's complete, which may start another call.
    for (const ServiceRequestPtr &request : QList<ServiceRequestPtr>(m_requests))
        request->cancel();
}

void RequestScope::screenDidDisappear()
{
    if (m_endsOnDisappear)
        cancelAll();
}

ServiceRequestPtr RequestScope::send(const QString &funcode, QJsonObject args, const Options &options,
                                     ReadingSuccess success, ServiceFailure failure, ServiceComplete complete)
{
    if (options.submits) {
        if (m_submission != Submission::Open)
            return nullptr;
        setSubmission(Submission::Sending);
    }
    // A load that may get no answer is kept to be sent again as it was.
    const bool saysIt = saysNoAnswer(options);
    std::function<void()> again;
    QString key;
    if (saysIt) {
        again = [this, funcode, args, options, success, failure, complete] {
            send(funcode, args, options, success, failure, complete);
        };
        key = funcode + QLatin1Char(' ') + QString::fromUtf8(QJsonDocument(args).toJson(QJsonDocument::Compact));
    }
    const QString sysCode = QStringLiteral("sysCode");
    if (options.systemCode && !args.contains(sysCode))
        args.insert(sysCode, AppConfig::instance().string(QStringLiteral("systemCode")));

    // The callbacks below belong to the scope, which a caller's callback may have closed.
    const std::weak_ptr<bool> alive = m_alive;
    ServiceRequest::Callbacks callbacks;
    callbacks.data = options.data;
    callbacks.complete = std::move(complete);
    auto sharedFailure = std::make_shared<ServiceFailure>(std::move(failure));
    // The client's own transport error arrives as a failure with the code "9999": no answer came.
    auto unreached = std::make_shared<bool>(false);
    callbacks.failure = [this, alive, options, sharedFailure, unreached](const QJsonValue &code,
                                                                         const QString &message) {
        if (isUnreached(code))
            *unreached = true;
        if (!lives(alive))
            return;
        showFailure(options, message);
        if (*sharedFailure)
            (*sharedFailure)(code, message);
    };
    // An answer that is not what the call asked for is not believed: it ends
    // as a failure without a code, and success never runs.
    auto unreadable = std::make_shared<bool>(false);
    callbacks.success = [this, alive, unreadable, submits = options.submits, fail = callbacks.failure,
                         success = std::move(success)](const QVariant &data, const QString &message) {
        if (!lives(alive))
            return;
        // Sent before the screen hears it, so nothing its answer sets off sends it again.
        if (submits)
            setSubmission(Submission::Sent);
        if (!success || success(data, message))
            return;
        *unreadable = true;
        fail(QJsonValue(), unreadableAnswerText());
    };
    auto self = std::make_shared<std::weak_ptr<ServiceRequest>>();
    callbacks.ended = [this, alive, options, self, unreadable, unreached, key,
                       again = std::move(again)](ServiceRequest::Outcome outcome) {
        if (!lives(alive))
            return;
        if (outcome == ServiceRequest::Outcome::Transport && options.userStarted)
            m_screen->showToast(transportFailureText());
        if (const ServiceRequestPtr request = self->lock())
            m_requests.removeAll(request);
        if (options.busy)
            endBusy();
        if (options.submits && (outcome != ServiceRequest::Outcome::Success || *unreadable))
            setSubmission(Submission::Open);
        const bool unsuccessful = outcome == ServiceRequest::Outcome::Failure
                                  || outcome == ServiceRequest::Outcome::Quiet
                                  || outcome == ServiceRequest::Outcome::Transport || *unreadable;
        if (unsuccessful && options.unsuccessful)
            options.unsuccessful();
        const ServiceOutcome ending = *unreadable  ? ServiceRequest::Outcome::Failure
                                      : *unreached ? ServiceRequest::Outcome::Transport
                                                   : outcome;
        if (ending == ServiceRequest::Outcome::Transport && options.instead)
            options.instead();
        if (again && ending == ServiceRequest::Outcome::Transport)
            noAnswer(key, again);
        else if (again && ending == ServiceRequest::Outcome::Success)
            answered(key);
        if (options.ended)
            options.ended(ending);
    };

    if (options.busy)
        beginBusy();
    // Answers always arrive from the event loop, so nothing ends before it is listed.
    QJsonObject parameters = options.besideArgs;
    parameters.insert(QStringLiteral("args"), args);
    ServiceRequestPtr request = HandlerBusiness::start(funcode, parameters, std::move(callbacks));
    *self = request;
    m_requests.append(request);
    return request;
}

bool RequestScope::saysNoAnswer(const Options &options)
{
    // A page says it in its table, an action the user started in a toast.
    return !options.keepsScreen && !options.ended && !options.userStarted && !options.submits;
}

void RequestScope::noAnswer(const QString &key, std::function<void()> again)
{
    // Asked twice without an answer, it is sent again once.
    dropUnanswered(key);
    m_unanswered.append({key, std::move(again)});
    if (!m_noAnswerAlerts) {
        m_screen->showLoadFailed([this] { sendUnansweredAgain(); });
        return;
    }
    // One alert says it for every load of the form that got no answer.
    if (!m_noAnswerAlert)
        m_noAnswerAlert = m_screen->confirm(transportFailureText(), QStringLiteral("确定"), QStringLiteral("重新加载"),
                                            [this] { sendUnansweredAgain(); });
}

void RequestScope::answered(const QString &key)
{
    // The same load answered now (the screen asked again itself): nothing is left to say.
    if (dropUnanswered(key) && m_unanswered.isEmpty())
        m_screen->hideLoadFailed();
}

bool RequestScope::dropUnanswered(const QString &key)
{
    return m_unanswered.removeIf([&key](const auto &call) { return call.first == key; }) > 0;
}

void RequestScope::sendUnansweredAgain()
{
    for (const auto &call : std::exchange(m_unanswered, {}))
        call.second();
}

void RequestScope::forgetUnanswered()
{
    m_unanswered.clear();
    m_screen->hideLoadFailed();
}

std::function<void(ServiceOutcome)> RequestScope::endsPage(ListPaging *paging, const PageRequest &request)
{
    QPointer<ListPaging> list = paging;
    return [list, request](ServiceOutcome outcome) {
        if (!list)
            return;
        switch (outcome) {
        case ServiceOutcome::Success:
            list->end(request, ListPaging::Ending::Answered);
            break;
        case ServiceOutcome::Transport:
            list->end(request, ListPaging::Ending::Unreached);
            break;
        default:
            list->end(request, ListPaging::Ending::Refused);
            break;
        }
    };
}

void RequestScope::showFailure(const Options &options, const QString &message)
{
    const QString text = message.isEmpty() ? options.fallbackText : message;
    switch (options.errors) {
    case Errors::Silent:
        break;
    case Errors::Toast:
        if (!text.isEmpty())
            m_screen->showToast(text);
        break;
    case Errors::Alert:
        if (!text.isEmpty())
            m_screen->alert(text);
        break;
    }
}

void RequestScope::setSubmission(Submission submission)
{
    if (submission == m_submission)
        return;
    m_submission = submission;
    if (m_submissionObserver)
        m_submissionObserver();
}

void RequestScope::setPageLoading(bool loading)
{
    if (loading == m_pageLoading)
        return;
    m_pageLoading = loading;
    if (loading)
        beginBusy();
    else
        endBusy();
}

WebView *RequestScope::page(QWidget *parent, PageContent content)
{
    auto *view = new WebView(parent);
    view->setObjectName(QStringLiteral("webView"));
    if (content != PageContent::Address) {
        view->setJavaScriptEnabled(false);
        view->setRemoteContentAllowed(false);
        view->setWebImagesAllowed(content == PageContent::HospitalText);
    }
    followPage(view);
    return view;
}

void RequestScope::followPage(WebView *view)
{
    // A view going down with its screen may still tell of a load: the scope may be gone by then.
    auto started = [this, alive = std::weak_ptr<bool>(m_alive)] {
        if (!lives(alive))
            return;
        ++m_pageLoads;
        setPageLoading(true);
    };
    auto ended = [this, alive = std::weak_ptr<bool>(m_alive)] {
        if (!lives(alive))
            return;
        m_pageLoads = std::max(0, m_pageLoads - 1);
        if (m_pageLoads == 0)
            setPageLoading(false);
    };
    QObject::connect(view, &WebView::didStartLoad, m_screen, started);
    QObject::connect(view, &WebView::didFinishLoad, m_screen, ended);
    QObject::connect(view, &WebView::didFailLoad, m_screen, ended);
}

void RequestScope::beginBusy()
{
    if (m_busy++ != 0)
        return;
    // At launch the request waits for the first frame, and so does its indicator.
    LaunchGate::shared().whenOpen([this, alive = std::weak_ptr<bool>(m_alive)] {
        if (lives(alive) && m_busy > 0 && !m_hud)
            m_hud = ProgressHUD::showHUDAddedTo(m_screen);
    });
}

void RequestScope::endBusy()
{
    if (m_busy == 0 || --m_busy > 0)
        return;
    // Only the indicator this scope showed is hidden.
    if (m_hud)
        m_hud->hideAnimated(true);
    m_hud = nullptr;
}
