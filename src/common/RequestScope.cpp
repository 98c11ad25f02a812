#include "common/RequestScope.h"

#include "common/BaseViewController.h"
#include "common/ListPaging.h"
#include "core/Session.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/LaunchGate.h"
#include "platform/json/ServiceValue.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/LoadPart.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/web/WebView.h"
#include "service/HandlerBusiness.h"
#include "service/ServiceCodes.h"
#include "service/ServiceRequest.h"

#include <QJsonDocument>
#include <algorithm>

RequestScope::RequestScope(BaseViewController *screen)
    : m_screen(screen), m_book(screen, [screen](const QString &text) { screen->showToast(text); })
{
    m_book.setAlsoReloads([this] { reloadFailedPages(); });
}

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

// While a load's callbacks run, the loads they start are its own.
class Within
{
public:
    Within(LoadBook &book, const LoadBook::Lineage &lineage, std::weak_ptr<bool> alive)
        : m_book(book), m_saved(book.lineage()), m_alive(std::move(alive))
    {
        book.setLineage(lineage);
    }
    ~Within()
    {
        // The scope, and its book, may have gone with its screen inside the callback.
        if (const std::shared_ptr<bool> live = m_alive.lock(); live && *live)
            m_book.setLineage(m_saved);
    }
    Within(const Within &) = delete;
    Within &operator=(const Within &) = delete;

private:
    LoadBook &m_book;
    LoadBook::Lineage m_saved;
    std::weak_ptr<bool> m_alive;
};

// How a call ended, classified once: what the scope says of it, and what
// its part draws.
struct CallEnding
{
    enum class Kind {
        Answered,   // an answer of the type asked
        Refused,    // refused by a code, with words or without
        NoAnswer,   // none came: the transport failed, or the client said so ("9999")
        Unreadable, // one came that is not the type asked
        Unsent,     // never sent: no token could be had to sign it
        Cancelled,  // cancelled or abandoned
    };
    Kind kind = Kind::Cancelled;
    // Whether it reaches the call's failure path, with this code and these words.
    bool failed = false;
    QJsonValue code;
    QString words;

    static CallEnding of(const ServiceEnding &ending, bool unreadable)
    {
        using Outcome = ServiceOutcome;
        CallEnding out;
        out.failed = ending.failed;
        out.code = ending.code;
        out.words = ending.words;
        switch (ending.outcome) {
        case Outcome::Success:
            if (!unreadable) {
                out.kind = Kind::Answered;
                return out;
            }
            out.kind = Kind::Unreadable;
            out.failed = true;
            out.code = QJsonValue();
            out.words = RequestScope::unreadableAnswerText();
            return out;
        case Outcome::Failure:
            out.kind = RequestScope::isUnreached(ending.code) ? Kind::NoAnswer : Kind::Refused;
            return out;
        case Outcome::Quiet:
            out.kind = Kind::Refused;
            return out;
        case Outcome::Transport:
            out.kind = Kind::NoAnswer;
            return out;
        case Outcome::Unsent:
            out.kind = Kind::Unsent;
            return out;
        case Outcome::Pending:
        case Outcome::Cancelled:
        case Outcome::Abandoned:
            break;
        }
        out.kind = Kind::Cancelled;
        return out;
    }

    // No usable answer: none, none it could read, or none sent.
    bool isUnusable() const { return kind == Kind::NoAnswer || kind == Kind::Unreadable || kind == Kind::Unsent; }

    LoadBook::Ending forTheBook() const
    {
        switch (kind) {
        case Kind::Answered:
            return LoadBook::Ending::Answered;
        case Kind::Refused:
            return LoadBook::Ending::Refused;
        case Kind::NoAnswer:
        case Kind::Unreadable:
        case Kind::Unsent:
            return LoadBook::Ending::Unanswered;
        case Kind::Cancelled:
            break;
        }
        return LoadBook::Ending::Cancelled;
    }

    // What the part says: a refusal's words, an unusable ending's own (but
    // for no answer at all, which the part says in its own).
    QString wordsForThePart() const
    {
        return kind == Kind::NoAnswer || kind == Kind::Answered || kind == Kind::Cancelled ? QString() : words;
    }
};

} // namespace

bool RequestScope::isWithheld(const QString &funcode, const QJsonObject &args)
{
    if (!ServiceCodes::isThePersons(funcode))
        return false;
    if (!Session::isSignedIn())
        return true;
    // An id kept from before a change of person is not the person's.
    const QJsonValue named = args.value(QStringLiteral("psnId"));
    return named.isString() && !named.toString().isEmpty() && named.toString() != Session::psnId();
}

RequestScope::Submission RequestScope::submission() const
{
    return m_submitted ? Submission::Sent : m_submissionsOnTheirWay > 0 ? Submission::Sending : Submission::Open;
}

void RequestScope::submissionMayHaveChanged(Submission before)
{
    if (submission() != before && m_submissionObserver)
        m_submissionObserver();
}

void RequestScope::writeArrived(const QString &key, bool submits)
{
    const Submission before = submission();
    m_writesOnTheirWay.removeOne(key);
    if (submits)
        m_submissionsOnTheirWay = std::max(0, m_submissionsOnTheirWay - 1);
    submissionMayHaveChanged(before);
}

ServiceRequestPtr RequestScope::send(const QString &funcode, QJsonObject args, const Options &options,
                                     ReadingSuccess success, ServiceFailure failure, ServiceComplete complete)
{
    if (m_closed || (options.pageTicket && !m_book.isCurrent(options.pageTicket)))
        return nullptr;
    // Nothing is asked for nobody: the part stays as it is until someone signs in.
    if (isWithheld(funcode, args)) {
        if (options.pageEnded)
            options.pageEnded();
        return nullptr;
    }
    // A write goes once: while it is on its way it is not sent again, and
    // no submission goes while another is on its way or once one succeeded.
    const bool writes = options.submits || ServiceCodes::writes(funcode);
    const QString writeKey = writes ? loadKey(funcode, args) : QString();
    if (writes) {
        if (m_writesOnTheirWay.contains(writeKey) || (options.submits && (m_submitted || m_submissionsOnTheirWay > 0)))
            return nullptr;
        const Submission before = submission();
        m_writesOnTheirWay.append(writeKey);
        if (options.submits)
            ++m_submissionsOnTheirWay;
        submissionMayHaveChanged(before);
    }
    // A record's answer read any other way is not believed: it is no answer
    // of the record asked.
    if (!options.readsRecord && !ServiceCodes::recordArgument(funcode).isNull())
        success = [](const QVariant &, const QString &) { return false; };
    // A load is kept to be sent again as it was, and its part follows it.
    LoadPart *part = partOf(options);
    LoadBook::Ticket ticket = 0;
    if (saidIn(options) == SaidIn::Kept) {
        // A newer send of the same call overtakes it, as a load of the screen.
        LoadBook::Load load;
        load.key = loadKey(funcode, args);
        ticket = m_book.kept(load);
    } else if (part) {
        LoadBook::Load load;
        load.key = loadKey(funcode, args);
        load.continues = options.continuesList;
        load.userStarted = options.userStarted;
        load.again =
            options.pageAgain ? options.pageAgain : [this, funcode, args, options, success, failure, complete] {
                send(funcode, args, options, success, failure, complete);
            };
        if (options.pageTicket) {
            ticket = options.pageTicket;
            m_book.named(ticket, load);
        } else {
            ticket = m_book.started(part, load);
        }
    }
    const QString sysCode = QStringLiteral("sysCode");
    if (options.systemCode && !args.contains(sysCode))
        args.insert(sysCode, AppConfig::instance().string(QStringLiteral("systemCode")));

    // The callbacks below belong to the scope, which a caller's callback may have closed.
    const std::weak_ptr<bool> alive = m_alive;
    // What a load's callbacks start is its own, and goes again with it.
    const LoadBook::Lineage lineage = part ? m_book.lineageOf(ticket) : m_book.lineage();
    // Whether its callbacks may still act: no newer load of its part overtook it.
    const auto current = [this, alive, ticket] { return lives(alive) && m_book.isCurrent(ticket); };
    // A write has arrived once its success or failure runs: what they send goes.
    auto onItsWay = std::make_shared<bool>(writes);
    const auto arrived = [this, alive, onItsWay, writeKey, submits = options.submits] {
        if (lives(alive) && std::exchange(*onItsWay, false))
            writeArrived(writeKey, submits);
    };
    ServiceRequest::Callbacks callbacks;
    callbacks.data = options.data;
    if (complete)
        callbacks.complete = [this, alive, current, lineage, complete = std::move(complete)] {
            if (!current())
                return;
            Within within(m_book, lineage, alive);
            complete();
        };
    // An answer that is not what the call asked for is not believed: it ends
    // unread, and success never runs.
    auto unreadable = std::make_shared<bool>(false);
    auto self = std::make_shared<std::weak_ptr<ServiceRequest>>();
    callbacks.success = [this, alive, current, unreadable, lineage, arrived, submits = options.submits,
                         success = std::move(success)](const QVariant &data, const QString &message) {
        // Sent before the screen hears it, so nothing its answer sets off sends it again.
        if (submits && current()) {
            const Submission before = submission();
            m_submitted = true;
            arrived();
            submissionMayHaveChanged(before);
        }
        arrived();
        if (!current())
            return;
        Within within(m_book, lineage, alive);
        *unreadable = success && !success(data, message);
    };
    callbacks.ended = [this, alive, current, options, self, unreadable, lineage, ticket, arrived,
                       failure = std::move(failure), saysItsPart = part != nullptr](const ServiceEnding &outcome) {
        if (!lives(alive))
            return;
        arrived();
        const CallEnding ending = CallEnding::of(outcome, *unreadable);
        // Whether a refusal was said: by the policy or by the call's own step.
        bool refusalSaid = ending.kind != CallEnding::Kind::Refused || ending.failed;
        // A refusal is said as it came; an ending without a usable answer is
        // no refusal, and where a part shows the call's ending, the part says it.
        if (ending.failed && (ending.kind == CallEnding::Kind::Refused || !saysItsPart) && current()) {
            refusalSaid = bool(failure) || policySays(options, ending.words);
            Within within(m_book, lineage, alive);
            showFailure(options, ending.words);
            if (failure)
                failure(ending.code, ending.words);
            if (!lives(alive))
                return;
        }
        if (const ServiceRequestPtr request = self->lock())
            m_requests.removeAll(request);
        if (options.busy)
            endBusy();
        // A submission that did not succeed may be tried again.
        if (options.submits && m_submitted && ending.kind != CallEnding::Kind::Answered) {
            m_submitted = false;
            if (m_submissionObserver)
                m_submissionObserver();
        }
        // Overtaken by a newer load of its part: its ending is nobody's news.
        if (!current())
            return;
        Within within(m_book, lineage, alive);
        const bool unusable = ending.isUnusable();
        if (unusable && options.userStarted) {
            // A refusal the policy showed already is not said twice.
            if (ending.kind == CallEnding::Kind::NoAnswer)
                m_screen->showToast(transportFailureText());
            else if (options.errors == Errors::Silent || ending.words.isEmpty())
                m_screen->showToast(ending.words.isEmpty() ? transportFailureText() : ending.words);
        }
        const bool cancelled = ending.kind == CallEnding::Kind::Cancelled;
        if (!cancelled && ending.kind != CallEnding::Kind::Answered && options.unsuccessful)
            options.unsuccessful();
        if (!current())
            return;
        // Content kept without the answer stands after a refusal too.
        const bool refused = ending.kind == CallEnding::Kind::Refused;
        if ((unusable || (refused && saidIn(options) == SaidIn::Kept)) && options.instead)
            options.instead();
        if (!current())
            return;
        // The page's controls stop first: its rows are in, and its part says the rest.
        if (options.pageEnded)
            options.pageEnded();
        m_book.ended(ticket, ending.forTheBook(), ending.wordsForThePart(), refusalSaid);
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

RequestScope::SaidIn RequestScope::saidIn(const Options &options)
{
    // A load fills one place: content kept without its answer fills none.
    Q_ASSERT(!(options.part && options.kept));
    if (options.part)
        return SaidIn::Part;
    if (options.kept)
        return SaidIn::Kept;
    return options.userStarted ? SaidIn::Toast : SaidIn::Screen;
}

LoadPart *RequestScope::partOf(const Options &options) const
{
    switch (saidIn(options)) {
    case SaidIn::Screen:
        return m_screen;
    case SaidIn::Part:
        return options.partWidget ? options.part : nullptr;
    case SaidIn::Toast:
    case SaidIn::Kept:
        break;
    }
    return nullptr;
}

AskedRecord RequestScope::askedRecord(const QString &funcode, const QJsonObject &args)
{
    const QString argument = ServiceCodes::recordArgument(funcode);
    return AskedRecord{argument.isNull() ? QString() : ServiceValue::text(args.value(argument))};
}

QString RequestScope::loadKey(const QString &funcode, const QJsonObject &args)
{
    return funcode + QLatin1Char(' ') + QString::fromUtf8(QJsonDocument(args).toJson(QJsonDocument::Compact));
}

void RequestScope::shown(LoadPart *part, const QString &funcode, const QJsonObject &args)
{
    m_book.shown(part, loadKey(funcode, args));
}

void RequestScope::forPage(Options &options, ListPaging *paging, const PageRequest &request)
{
    QPointer<ListPaging> list = paging;
    options.pageTicket = request.ticket;
    options.pageEnded = [list, request] {
        if (list)
            list->end(request);
    };
    options.pageAgain = [list, request] {
        if (list)
            list->askAgain(request);
    };
    options.continuesList = !request.isFirstPage();
    forPart(options, paging->table());
}

void RequestScope::forPart(Options &options, LoadPart *part)
{
    // A load fills a part there is: a call whose content is kept elsewhere says so.
    Q_ASSERT(part);
    options.part = part;
    options.partWidget = part ? part->partWidget() : nullptr;
}

bool RequestScope::policySays(const Options &options, const QString &message)
{
    const QString text = message.isEmpty() ? options.fallbackText : message;
    return options.errors != Errors::Silent && !text.isEmpty();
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

void RequestScope::reloadFailedPages()
{
    m_pages.removeIf([](const QPointer<WebView> &view) { return !view; });
    for (const QPointer<WebView> &view : QList<QPointer<WebView>>(m_pages))
        if (view && view->showsFailure())
            view->reload();
}

void RequestScope::keepsPage(WebView *view)
{
    m_pages.removeIf([](const QPointer<WebView> &followed) { return !followed; });
    m_pages.append(view);
}

void RequestScope::followPage(WebView *view)
{
    keepsPage(view);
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
