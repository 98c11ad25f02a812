#include "common/RequestScope.h"

#include "common/BaseViewController.h"
#include "common/ListPaging.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/LaunchGate.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/LoadPart.h"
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

void RequestScope::close()
{
    m_closed = true;
    cancelAll();
}

void RequestScope::screenDidDisappear()
{
    if (m_endsOnDisappear)
        cancelAll();
}

namespace {

// While a load's callbacks run, the loads they send are its own.
class SendingFrom
{
public:
    SendingFrom(QStringList &from, const QStringList &now, std::weak_ptr<bool> alive)
        : m_from(from), m_saved(std::exchange(from, now)), m_alive(std::move(alive))
    { }
    ~SendingFrom()
    {
        // The scope may have gone with its screen inside the callback.
        if (const std::shared_ptr<bool> live = m_alive.lock(); live && *live)
            m_from = m_saved;
    }
    SendingFrom(const SendingFrom &) = delete;
    SendingFrom &operator=(const SendingFrom &) = delete;

private:
    QStringList &m_from;
    QStringList m_saved;
    std::weak_ptr<bool> m_alive;
};

} // namespace

ServiceRequestPtr RequestScope::send(const QString &funcode, QJsonObject args, const Options &options,
                                     ReadingSuccess success, ServiceFailure failure, ServiceComplete complete)
{
    if (m_closed)
        return nullptr;
    if (options.submits) {
        if (m_submission != Submission::Open)
            return nullptr;
        setSubmission(Submission::Sending);
    }
    // A load is kept to be sent again as it was, and its part follows it.
    LoadPart *part = partOf(options);
    Unanswered load;
    int generation = 0;
    if (part) {
        load.key = loadKey(funcode, args);
        load.part = part;
        load.wanted = options.wanted;
        load.sentFrom = m_sendingFrom;
        load.again = [this, funcode, args, options, success, failure, complete] {
            send(funcode, args, options, success, failure, complete);
        };
        generation = ++m_sends[load.key];
        loadStarts(part, load.key, options);
    }
    const QString sysCode = QStringLiteral("sysCode");
    if (options.systemCode && !args.contains(sysCode))
        args.insert(sysCode, AppConfig::instance().string(QStringLiteral("systemCode")));

    // The callbacks below belong to the scope, which a caller's callback may have closed.
    const std::weak_ptr<bool> alive = m_alive;
    // What a load's callbacks send is sent again with it.
    const QStringList sentFrom = part ? load.sentFrom + QStringList{load.key} : m_sendingFrom;
    ServiceRequest::Callbacks callbacks;
    callbacks.data = options.data;
    if (complete)
        callbacks.complete = [this, alive, sentFrom, complete = std::move(complete)] {
            SendingFrom from(m_sendingFrom, sentFrom, alive);
            complete();
        };
    auto sharedFailure = std::make_shared<ServiceFailure>(std::move(failure));
    // The client's own transport error arrives as a failure with the code "9999": no answer came.
    auto unreached = std::make_shared<bool>(false);
    auto words = std::make_shared<QString>();
    auto self = std::make_shared<std::weak_ptr<ServiceRequest>>();
    // An answer that is not what the call asked for is not believed: it ends
    // as a failure without a code, and success never runs.
    auto unreadable = std::make_shared<bool>(false);
    callbacks.failure = [this, alive, options, sharedFailure, unreached, words, sentFrom, self, unreadable,
                         saysItsPart = part != nullptr](const QJsonValue &code, const QString &message) {
        if (isUnreached(code))
            *unreached = true;
        *words = message;
        if (!lives(alive))
            return;
        // A load without a usable answer is no refusal: its part says so, in these words.
        const ServiceRequestPtr request = self->lock();
        const bool unusable = *unreached || *unreadable || (request && request->outcome() == ServiceOutcome::Unsent);
        if (saysItsPart && unusable)
            return;
        SendingFrom from(m_sendingFrom, sentFrom, alive);
        showFailure(options, message);
        if (*sharedFailure)
            (*sharedFailure)(code, message);
    };
    callbacks.success = [this, alive, unreadable, sentFrom, submits = options.submits, fail = callbacks.failure,
                         success = std::move(success)](const QVariant &data, const QString &message) {
        if (!lives(alive))
            return;
        // Sent before the screen hears it, so nothing its answer sets off sends it again.
        if (submits)
            setSubmission(Submission::Sent);
        {
            SendingFrom from(m_sendingFrom, sentFrom, alive);
            if (!success || success(data, message))
                return;
        }
        if (!lives(alive))
            return;
        *unreadable = true;
        fail(QJsonValue(), unreadableAnswerText());
    };
    callbacks.ended = [this, alive, options, self, unreadable, unreached, words, sentFrom, generation,
                       load = std::move(load)](ServiceRequest::Outcome outcome) {
        if (!lives(alive))
            return;
        SendingFrom from(m_sendingFrom, sentFrom, alive);
        // An answer it could not read, or none: the words it says.
        const bool noAnswer = *unreached || outcome == ServiceRequest::Outcome::Transport;
        const bool unusable = noAnswer || *unreadable || outcome == ServiceRequest::Outcome::Unsent;
        const QString unusableText = noAnswer ? QString() : *words;
        if (unusable && options.userStarted) {
            // A refusal the policy showed already is not said twice.
            if (noAnswer)
                m_screen->showToast(transportFailureText());
            else if (options.errors == Errors::Silent || words->isEmpty())
                m_screen->showToast(words->isEmpty() ? transportFailureText() : *words);
        }
        if (const ServiceRequestPtr request = self->lock())
            m_requests.removeAll(request);
        if (options.busy)
            endBusy();
        if (options.submits && (outcome != ServiceRequest::Outcome::Success || *unreadable))
            setSubmission(Submission::Open);
        const bool cancelled =
            outcome == ServiceRequest::Outcome::Cancelled || outcome == ServiceRequest::Outcome::Abandoned;
        if (!cancelled && (outcome != ServiceRequest::Outcome::Success || *unreadable) && options.unsuccessful)
            options.unsuccessful();
        if (!lives(alive))
            return;
        if (unusable && options.instead)
            options.instead();
        if (!lives(alive))
            return;
        const Ending ending = cancelled                                     ? Ending::Cancelled
                              : unusable                                    ? Ending::Unanswered
                              : outcome == ServiceRequest::Outcome::Success ? Ending::Answered
                                                                            : Ending::Refused;
        if (load.part) {
            Unanswered ended = load;
            ended.text = unusableText;
            loadEnded(load.part, ended, generation, ending, options);
        }
        if (options.ended)
            options.ended(ending == Ending::Unanswered ? ServiceRequest::Outcome::Transport
                          : ending == Ending::Refused  ? ServiceRequest::Outcome::Failure
                                                       : outcome,
                          unusableText);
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

LoadPart *RequestScope::partOf(const Options &options) const
{
    if (options.keepsScreen)
        return nullptr;
    if (options.namesPart)
        return options.partWidget ? options.part : nullptr;
    // A tap's call says it in a toast; a load fills the screen.
    return options.userStarted ? nullptr : m_screen;
}

RequestScope::PartLoads *RequestScope::partLoads(LoadPart *part)
{
    m_parts.removeIf([](const PartLoads &loads) { return !loads.widget; });
    for (PartLoads &loads : m_parts)
        if (loads.part == part)
            return &loads;
    m_parts.append(PartLoads{part, part->partWidget(), {}});
    part->setReload([this] { sendUnansweredAgain(); });
    return &m_parts.last();
}

bool RequestScope::hasUnanswered(const LoadPart *part) const
{
    // A page of a list asked for anew since says nothing any more.
    return std::any_of(m_unanswered.cbegin(), m_unanswered.cend(),
                       [part](const Unanswered &load) { return load.part == part && (!load.wanted || load.wanted()); });
}

void RequestScope::loadStarts(LoadPart *part, const QString &key, const Options &options)
{
    PartLoads *loads = partLoads(part);
    // Asked again: the earlier send's failure is overtaken.
    dropUnanswered(key);
    const bool again = isAgain(*loads, key, options);
    // Rows of another answer never stand under this load, and what the part
    // asked for before it no longer wants.
    if (!again && part != m_screen) {
        part->clearContent();
        loads->shows.clear();
        m_unanswered.removeIf([part](const Unanswered &load) { return load.part == part; });
    }
    if (hasUnanswered(part))
        return;
    if (!again || part->loadState().phase == LoadState::Phase::Unanswered)
        part->setLoadState({LoadState::Phase::Loading, {}});
}

void RequestScope::loadEnded(LoadPart *part, const Unanswered &load, int generation, Ending ending,
                             const Options &options)
{
    if (ending == Ending::Cancelled || (load.wanted && !load.wanted()))
        return;
    PartLoads *loads = nullptr;
    for (PartLoads &each : m_parts)
        if (each.part == part && each.widget)
            loads = &each;
    if (!loads)
        return;
    // A page's table hears its list's ending from the page (ListPaging::end).
    const bool page = bool(options.ended);
    if (ending != Ending::Unanswered) {
        dropUnanswered(load.key);
        loads->shows.insert(load.key);
        if (!page && !hasUnanswered(part))
            part->setLoadState(
                {ending == Ending::Answered ? LoadState::Phase::Answered : LoadState::Phase::Refused, {}});
        return;
    }
    // A newer send of the same load says how it ended.
    if (generation != m_sends.value(load.key))
        return;
    // A tap's call said it in a toast already.
    const auto say = [this, &load, &options] {
        if (!options.userStarted)
            m_screen->showToast(load.text.isEmpty() ? transportFailureText() : load.text);
    };
    // What an earlier answer of this load gave stays in sight, and the screen says the rest.
    if (isAgain(*loads, load.key, options) && (part == m_screen || part->showsContent())) {
        say();
        return;
    }
    dropUnanswered(load.key);
    m_unanswered.append(load);
    if (!page)
        part->setLoadState({LoadState::Phase::Unanswered, load.text});
    if (part != m_screen && part->showsContent())
        say();
}

bool RequestScope::isAgain(const PartLoads &loads, const QString &key, const Options &options)
{
    // A search the user asked for shows its own answer, however it ends.
    return !options.userStarted && (options.continuesList || loads.shows.contains(key));
}

QString RequestScope::loadKey(const QString &funcode, const QJsonObject &args)
{
    return funcode + QLatin1Char(' ') + QString::fromUtf8(QJsonDocument(args).toJson(QJsonDocument::Compact));
}

void RequestScope::markShown(LoadPart *part, const QString &funcode, const QJsonObject &args)
{
    if (part)
        partLoads(part)->shows = {loadKey(funcode, args)};
}

void RequestScope::dropUnanswered(const QString &key)
{
    m_unanswered.removeIf([&key](const Unanswered &load) { return load.key == key; });
}

void RequestScope::sendUnansweredAgain()
{
    const QList<Unanswered> loads = std::exchange(m_unanswered, {});
    QSet<QString> keys;
    for (const Unanswered &load : loads)
        keys.insert(load.key);
    for (const Unanswered &load : loads) {
        if (load.wanted && !load.wanted())
            continue;
        // Sent again by the load that sent it.
        if (std::any_of(load.sentFrom.cbegin(), load.sentFrom.cend(),
                        [&keys](const QString &key) { return keys.contains(key); }))
            continue;
        load.again();
    }
    // A part whose loads go again with another's says nothing until they end.
    for (const PartLoads &each : std::as_const(m_parts))
        if (each.widget && each.part->loadState().phase == LoadState::Phase::Unanswered && !hasUnanswered(each.part))
            each.part->setLoadState({LoadState::Phase::Loading, {}});
}

void RequestScope::forgetUnanswered()
{
    m_unanswered.clear();
    for (PartLoads &each : m_parts) {
        each.shows.clear();
        if (!each.widget)
            continue;
        if (each.part != m_screen)
            each.part->clearContent();
        each.part->setLoadState({});
    }
    // The screen's own failure view goes even before its first load.
    if (m_screen->loadState().phase == LoadState::Phase::Unanswered)
        m_screen->setLoadState({});
}

void RequestScope::forPage(Options &options, ListPaging *paging, const PageRequest &request)
{
    QPointer<ListPaging> list = paging;
    options.ended = [list, request](ServiceOutcome outcome, const QString &text) {
        if (!list)
            return;
        switch (outcome) {
        case ServiceOutcome::Success:
            list->end(request, ListPaging::Ending::Answered);
            break;
        case ServiceOutcome::Transport:
            list->end(request, ListPaging::Ending::Unreached, text);
            break;
        default:
            list->end(request, ListPaging::Ending::Refused);
            break;
        }
    };
    options.wanted = [list, request] { return list && list->isCurrent(request); };
    options.continuesList = !request.isFirstPage();
    forPart(options, paging->table());
}

void RequestScope::forPart(Options &options, LoadPart *part)
{
    options.namesPart = true;
    options.part = part;
    options.partWidget = part ? part->partWidget() : nullptr;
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
