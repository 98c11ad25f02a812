#include "common/RequestScope.h"

#include "common/BaseViewController.h"
#include "common/CallEnding.h"
#include "common/ListPaging.h"
#include "common/WindowCover.h"
#include "platform/foundation/AppConfig.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/LoadPart.h"
#include "platform/ui/Toast.h"
#include "service/HandlerBusiness.h"
#include "service/ServiceCodes.h"
#include "service/ServiceRequest.h"

#include <QJsonDocument>
#include <algorithm>

RequestScope::RequestScope(BaseViewController *screen)
    : m_screen(screen), m_busy(screen), m_pages(screen, m_busy),
      m_book(screen, [screen](const QString &text) { screen->showToast(text); })
{
    m_book.setAlsoReloads([this] { m_pages.reloadFailed(); });
    m_book.setOnOvertaken([this](LoadBook::Ticket ticket) { overtaken(ticket); });
}

RequestScope::~RequestScope()
{
    *m_alive = false;
    // A write goes on without its screen: the app holds it until it has ended.
    for (const Sent &sent : std::exchange(m_requests, {}))
        if (!sent.writes)
            sent.request->abandon();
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
    return CallEnding::unreadableText();
}

bool RequestScope::isUnreached(const QJsonValue &code)
{
    return CallEnding::isUnreached(code);
}

int RequestScope::pendingCount() const
{
    int count = 0;
    for (const Sent &sent : m_requests)
        count += sent.request->isFinished() ? 0 : 1;
    return count;
}

void RequestScope::cancelAll()
{
    // Each cancel runs its caller's complete, which may start another call.
    for (const Sent &sent : QList<Sent>(m_requests)) {
        if (!sent.writes) {
            sent.request->cancel();
            continue;
        }
        // The write is the app's until it ends; the screen no longer hears of it.
        *sent.attached = false;
    }
}

void RequestScope::overtaken(LoadBook::Ticket ticket)
{
    for (const Sent &sent : QList<Sent>(m_requests))
        if (sent.ticket == ticket && !sent.writes)
            sent.request->cancel();
}

void RequestScope::sayOverTheWindow(QWidget *window, const QString &words)
{
    if (window)
        Toast::showDetail(window, words);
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

} // namespace

RequestScope::Submission RequestScope::submission() const
{
    return m_submitted ? Submission::Sent : m_submissionsOnTheirWay > 0 ? Submission::Sending : Submission::Open;
}

void RequestScope::submissionMayHaveChanged(Submission before)
{
    if (submission() != before && m_submissionObserver)
        m_submissionObserver();
}

void RequestScope::submissionArrived()
{
    const Submission before = submission();
    m_submissionsOnTheirWay = std::max(0, m_submissionsOnTheirWay - 1);
    submissionMayHaveChanged(before);
}

ServiceRequestPtr RequestScope::send(const QString &funcode, QJsonObject args, const Options &options,
                                     ReadingSuccess success, ServiceFailure failure, ServiceComplete complete)
{
    if (m_closed || (options.pageTicket && !m_book.isCurrent(options.pageTicket)))
        return nullptr;
    // What the write is, before the scope adds its system code.
    const QJsonObject asked = args;
    switch (CallPolicy::verdict(funcode, asked)) {
    case CallPolicy::Verdict::Go:
        break;
    case CallPolicy::Verdict::Withheld:
        // Nothing is asked for nobody: the part stays as it is until someone signs in.
        if (options.pageEnded)
            options.pageEnded();
        return nullptr;
    case CallPolicy::Verdict::OnItsWay:
        // A write goes once, from whichever screen it is pressed.
        return nullptr;
    }
    // No submission goes while another is on its way or once one succeeded.
    const bool writes = ServiceCodes::writes(funcode);
    Q_ASSERT(writes || !options.submits);
    if (options.submits) {
        if (m_submitted || m_submissionsOnTheirWay > 0)
            return nullptr;
        const Submission before = submission();
        ++m_submissionsOnTheirWay;
        submissionMayHaveChanged(before);
    }
    // A record's answer read any other way is not believed: it is no answer
    // of the record asked.
    if (!options.readsRecord && CallPolicy::answersOneRecord(funcode))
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
    // Whether its callbacks may still act: the screen still hears of it, and
    // no newer load of its part overtook it.
    auto attached = std::make_shared<bool>(true);
    const auto current = [this, alive, attached, ticket] {
        return lives(alive) && *attached && m_book.isCurrent(ticket);
    };
    // A submission has arrived once its success or failure runs: what they send goes.
    auto onItsWay = std::make_shared<bool>(options.submits);
    const auto arrived = [this, alive, onItsWay] {
        if (lives(alive) && std::exchange(*onItsWay, false))
            submissionArrived();
    };
    // A write a person pressed covers the whole window until it has ended,
    // whatever becomes of its screen: the cover goes with the request's callbacks.
    const bool covers = writes && ServiceCodes::isPressed(funcode);
    const WindowCover::Hold cover = covers ? WindowCover::hold(m_screen->window()) : nullptr;
    const QPointer<QWidget> window = m_screen->window();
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
    callbacks.success = [this, alive, attached, current, unreadable, lineage, arrived, submits = options.submits,
                         success = std::move(success)](const QVariant &data, const QString &message) {
        // Sent before the screen hears it, so nothing its answer sets off
        // sends it again; sent too where the screen let go of it.
        if (submits && lives(alive) && (current() || !*attached)) {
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
    // The cover goes with these callbacks, as the request lets go of them.
    callbacks.ended = [this, alive, attached, current, options, self, unreadable, lineage, ticket, arrived, cover,
                       covers, window, writes, failure = std::move(failure),
                       saysItsPart = part != nullptr](const ServiceEnding &outcome) {
        const CallEnding ending = CallEnding::of(outcome, *unreadable);
        // A write whose screen went, or no longer hears of it, still says how
        // it ended when it did not go through: over the window, for whatever
        // screen is there.
        if (writes && !(lives(alive) && *attached) && ending.kind != CallEnding::Kind::Answered
            && ending.kind != CallEnding::Kind::Cancelled)
            sayOverTheWindow(window, ending.kind == CallEnding::Kind::NoAnswer || ending.words.isEmpty()
                                         ? transportFailureText()
                                         : ending.words);
        if (!lives(alive))
            return;
        arrived();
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
            m_requests.removeIf([&request](const Sent &sent) { return sent.request == request; });
        if (options.busy && !covers)
            m_busy.end();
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

    // Over the window, the screen's own indicator would only be a second one.
    if (options.busy && !covers)
        m_busy.begin();
    // Answers always arrive from the event loop, so nothing ends before it is listed.
    QJsonObject parameters = options.besideArgs;
    parameters.insert(QStringLiteral("args"), args);
    ServiceRequestPtr request = HandlerBusiness::start(funcode, parameters, std::move(callbacks));
    *self = request;
    m_requests.append(Sent{request, ticket, writes, attached});
    if (writes)
        CallPolicy::writeSent(funcode, asked, request);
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
