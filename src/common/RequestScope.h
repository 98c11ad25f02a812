#pragma once

#include "common/BusyCover.h"
#include "common/LoadBook.h"
#include "common/PageFollowing.h"
#include "common/PageRequest.h"
#include "platform/json/AskedRecord.h"
#include "service/CallPolicy.h"
#include "service/ServiceRequest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class BaseViewController;
class ListPaging;
class LoadPart;
class QWidget;
class WebView;

// The service calls of one screen (BaseViewController::api()). The screen
// owns the scope: when the screen goes, its calls are abandoned and none of
// their callbacks runs; cancelAll() (and, where the screen asks, its
// disappearing) ends them and runs only their `complete`.
//
// How a screen calls: HomeViewController::conditionsArrived, quoted in
// docs/architecture.md ("How a screen calls the service").
//
// A call goes out when its statement ends (or at send(), which returns it).
// The scope wraps the arguments as {"args": ...} and adds the system code
// ("sysCode") unless the arguments carry one. Each call names what a refusal
// shows: a toast, an alert titled with the app's name with "确定", or nothing.
//
// Where a call's failure is said is one value of the call: the screen (a
// load, by default), a part of it (fills(), a page's table), a toast (a tap
// of the user's: userStarted(), submits()), or nowhere, for content the
// screen keeps without the answer (keepsScreen(), with its reason). The
// screen's book of loads (LoadBook) keeps every load of the screen and its
// parts: an answer lands only while no newer load of its part overtook it,
// and the part draws how its load ended: no usable answer (none at all, one
// the call cannot read, or never sent for want of a token) and a refusal
// nobody said (one without words runs no failure step, so nobody says it)
// leave its failure view with "重新加载", which sends again every load of
// the screen that shows one, and loads again its pages that failed.
//
// What a call is its code says, and the call policy (CallPolicy) decides
// what may go: a write goes once (while it, or another write about the same
// record, is on its way from any screen, it is not sent again: a second tap,
// a key, a confirmation answered again or the screen opened again sends
// nothing), and a call of the signed-in person's goes for nobody else: not
// while nobody is signed in, nor naming another person's id. A call not sent
// runs no callback (send() gives nullptr). A write a person pressed covers
// the whole window until it ends (WindowCover), and is never ended by its
// screen: the app holds it until it has ended, and a refusal that comes
// after the screen went is said over the window. The answer to a code that
// asks for one record is believed only as a record's reader reads it, given
// what was asked: the record asked, or no usable answer.
class RequestScope
{
public:
    enum class Errors { Toast, Alert, Silent };

    template <typename T>
    class Call;

    explicit RequestScope(BaseViewController *screen);
    ~RequestScope();
    RequestScope(const RequestScope &) = delete;
    RequestScope &operator=(const RequestScope &) = delete;

    // T is what success receives: a value type with a reader (`static T
    // from(const QJsonValue &answer)`, or one returning std::optional<T> that
    // refuses an answer of the wrong kind), the model class the model table
    // names for the function code (std::optional of it where "no model" is an
    // answer too), or the raw QJsonValue/QJsonObject/QJsonArray. An answer that
    // is not a T runs the call's failure path, never success (see read()).
    // A code the table marks as one record's (ServiceCodes::recordArgument) is
    // read by a record's reader (`static std::optional<T> from(const
    // QJsonValue &answer, const AskedRecord &asked)`) or not believed at all.
    template <typename T = QJsonValue>
    Call<T> call(const QString &funcode, const QJsonObject &args, Errors errors)
    {
        return Call<T>(this, funcode, args, errors);
    }

    // Ends every call in flight now; each runs only its complete. A write
    // goes on (the app holds it), but nothing of this screen's runs when it ends.
    void cancelAll();
    // The screen shows nothing any more (its record went with its person):
    // its calls end, and none goes out from now on (send() gives nullptr).
    void close();
    bool isClosed() const { return m_closed; }

    // The screen's loads.
    LoadBook &book() { return m_book; }
    // The loads whose part shows their failure, sent again in the order they
    // were sent, and the pages that failed loaded again.
    void sendUnansweredAgain() { m_book.reloadAll(); }
    int unansweredCount() const { return m_book.failedCount(); }
    // The screen put into part, itself, what an answer of this load gave
    // (LoadBook::shown).
    void shown(LoadPart *part, const QString &funcode, const QJsonObject &args);
    // The book's name of a load: its code and arguments.
    static QString loadKey(const QString &funcode, const QJsonObject &args);
    // The calls end when the screen disappears (off unless asked).
    void setEndsOnDisappear(bool ends) { m_endsOnDisappear = ends; }
    void screenDidDisappear();

    int pendingCount() const;
    // True while a call that shows the busy indicator runs (or a page loads).
    bool isBusy() const { return m_busy.isBusy(); }
    // A wait the screen shows as busy, one that is not a call: counts as one
    // busy call while it lasts (the loads of a followed page say so too).
    // Saying so twice counts once.
    void setPageLoading(bool loading) { m_pages.setWaiting(loading); }

    // The screen's pages (PageFollowing).
    using PageContent = PageFollowing::Content;
    // A page view in parent whose loads this scope follows (followPage).
    WebView *page(QWidget *parent, PageContent content) { return m_pages.page(parent, content); }
    // The view's loads count as the page loading: busy from a start until the
    // last load in flight (frames load too) finished or failed; a failed load
    // shows the view's failure view.
    void followPage(WebView *view) { m_pages.follow(view); }
    // A page the screen loads out of sight (under another segment): the one
    // "重新加载" loads it again when it failed, but its loads show no busy
    // indicator over what is in sight; its own failure view says it.
    void keepsPage(WebView *view) { m_pages.keep(view); }
    int pageLoadsInFlight() const { return m_pages.loadsInFlight(); }

    // The screen's submission (calls marked submits(), what a form writes):
    // open to be sent, being sent, or sent. Once one succeeded the screen has
    // sent what it writes; one that did not succeed opens it again for
    // another try.
    enum class Submission { Open, Sending, Sent };
    Submission submission() const;
    // Told each time the submission changes (a form updates its button).
    void setSubmissionObserver(std::function<void()> observer) { m_submissionObserver = std::move(observer); }

    // What a transport error of an action the user started shows.
    static QString transportFailureText();
    // A failure's code that says no answer came: the client's own "9999".
    static bool isUnreached(const QJsonValue &code);
    // What an answer that is not the type asked for shows, by the call's policy.
    static QString unreadableAnswerText();

    // The decoded answer as T (see call()); nothing when it is not one. A
    // record's reader is given what the call asked.
    template <typename T>
    static std::optional<T> read(const QVariant &data, const AskedRecord &asked = {});
    // What a call of the code with these arguments asks, for a record's reader.
    static AskedRecord askedRecord(const QString &funcode, const QJsonObject &args)
    {
        return CallPolicy::askedRecord(funcode, args);
    }

private:
    // Where a call's failure is said.
    enum class SaidIn {
        Screen, // a load of the screen: its failure view
        Part,   // a load of a part (a table, an area): the part's
        Toast,  // a tap of the user's: a toast
        Kept,   // content the screen shows without the answer: nowhere
    };
    struct Options
    {
        bool busy = false;
        bool userStarted = false;
        bool systemCode = true;
        bool submits = false;
        Errors errors = Errors::Silent;
        QString fallbackText;
        QJsonObject besideArgs;
        std::function<void()> unsuccessful;
        // Content the screen keeps without the answer (keepsScreen()).
        bool kept = false;
        LoadPart *part = nullptr;
        QPointer<QWidget> partWidget;
        // Why a kept call's failure is said nowhere.
        QString keptFor;
        // Runs when no usable answer came, before the part hears it.
        std::function<void()> instead;
        ServiceData data = ServiceData::Model;
        // Its answer is read by a record's reader.
        bool readsRecord = false;
        // A page of a list: its ticket, its ending and how it is asked again.
        LoadBook::Ticket pageTicket = 0;
        std::function<void()> pageEnded;
        std::function<void()> pageAgain;
        bool continuesList = false;
    };
    // Where the call's failure is said, from what it says of itself, in
    // whatever order: the part it fills, else content the screen keeps
    // without it, else a tap's toast, else the screen.
    static SaidIn saidIn(const Options &options);
    static void forPage(Options &options, ListPaging *paging, const PageRequest &request);
    static void forPart(Options &options, LoadPart *part);
    // success answers whether the data was the type its call asked for.
    using ReadingSuccess = std::function<bool(const QVariant &data, const QString &messageOut)>;
    ServiceRequestPtr send(const QString &funcode, QJsonObject args, const Options &options, ReadingSuccess success,
                           ServiceFailure failure, ServiceComplete complete);
    // Whether the policy says a refusal with these words.
    static bool policySays(const Options &options, const QString &message);
    void showFailure(const Options &options, const QString &message);
    // The part a load fills, or none (a kept call, a tap's call without a part).
    LoadPart *partOf(const Options &options) const;
    // A submission arrived (answered, failed or ended): another may go.
    void submissionArrived();
    // Tells the observer when submission() changed.
    void submissionMayHaveChanged(Submission before);
    // A newer load of its part overtook the load: its answer is nobody's
    // news, so a read is ended at once and lets its busy indicator go.
    void overtaken(LoadBook::Ticket ticket);
    // Says over the window how a write ended after its screen went.
    static void sayOverTheWindow(QWidget *window, const QString &words);
    // Whether the scope still exists when a callback it left behind runs:
    // false once it is going (its screen may have been closed by the caller).
    static bool lives(const std::weak_ptr<bool> &alive);

    // A call in flight: a write's callbacks may be let go of while the app
    // holds the write (attached false).
    struct Sent
    {
        ServiceRequestPtr request;
        LoadBook::Ticket ticket = 0;
        bool writes = false;
        std::shared_ptr<bool> attached;
    };

    BaseViewController *m_screen;
    QList<Sent> m_requests;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    BusyCover m_busy;
    PageFollowing m_pages;
    bool m_endsOnDisappear = false;
    bool m_closed = false;
    int m_submissionsOnTheirWay = 0;
    bool m_submitted = false;
    std::function<void()> m_submissionObserver;
    LoadBook m_book;
};

namespace RequestScopeDetail {
template <typename T>
struct IsOptional : std::false_type
{
};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type
{
};
// A value type read from the raw answer by its own reader.
template <typename T>
concept ReadsAnswer = requires(const QJsonValue &answer)
{
    T::from(answer);
};
// One record, read from the raw answer with what the call asked.
template <typename T>
concept ReadsRecord = requires(const QJsonValue &answer, const AskedRecord &asked)
{
    T::from(answer, asked);
};
// What the decoder hands over for T: the answer's JSON for a reader or raw
// JSON, whatever the model table names for the code; a model otherwise.
template <typename T>
constexpr ServiceData dataFor()
{
    constexpr bool raw =
        std::is_same_v<T, QJsonValue> || std::is_same_v<T, QJsonObject> || std::is_same_v<T, QJsonArray>;
    return raw || ReadsAnswer<T> || ReadsRecord<T> ? ServiceData::Json : ServiceData::Model;
}
} // namespace RequestScopeDetail

template <typename T>
std::optional<T> RequestScope::read(const QVariant &data, const AskedRecord &asked)
{
    if constexpr (std::is_same_v<T, QVariant>) {
        return data;
    } else if constexpr (std::is_same_v<T, QJsonValue>) {
        return data.value<QJsonValue>();
    } else if constexpr (std::is_same_v<T, QJsonObject>) {
        return data.value<QJsonValue>().toObject();
    } else if constexpr (std::is_same_v<T, QJsonArray>) {
        return data.value<QJsonValue>().toArray();
    } else if constexpr (RequestScopeDetail::ReadsRecord<T>) {
        // The record asked, or none: the reader refuses an answer that is not it.
        return T::from(data.value<QJsonValue>(), asked);
    } else if constexpr (RequestScopeDetail::ReadsAnswer<T>) {
        // The reader decides what it takes; an optional it returns empty refuses the answer.
        return T::from(data.value<QJsonValue>());
    } else if constexpr (RequestScopeDetail::IsOptional<T>::value) {
        using Model = typename T::value_type;
        if (data.metaType() == QMetaType::fromType<Model>())
            return T(data.value<Model>());
        // No model (nothing decoded) is an answer; data of another type is not.
        if (!data.isValid())
            return T(std::nullopt);
        return std::nullopt;
    } else {
        if (data.metaType() == QMetaType::fromType<T>())
            return data.value<T>();
        return std::nullopt;
    }
}

template <typename T>
class RequestScope::Call
{
public:
    Call(RequestScope *scope, const QString &funcode, const QJsonObject &args, Errors errors)
        : m_scope(scope), m_funcode(funcode), m_args(args),
          m_asked(std::make_shared<AskedRecord>(RequestScope::askedRecord(funcode, args)))
    {
        m_options.errors = errors;
        m_options.data = RequestScopeDetail::dataFor<T>();
        m_options.readsRecord = RequestScopeDetail::ReadsRecord<T>;
    }
    Call(Call &&other) noexcept
        : m_scope(std::exchange(other.m_scope, nullptr)), m_funcode(std::move(other.m_funcode)),
          m_args(std::move(other.m_args)), m_asked(std::move(other.m_asked)), m_options(std::move(other.m_options)),
          m_success(std::move(other.m_success)), m_failure(std::move(other.m_failure)),
          m_complete(std::move(other.m_complete))
    { }
    Call(const Call &) = delete;
    Call &operator=(const Call &) = delete;
    Call &operator=(Call &&) = delete;
    ~Call() { send(); }

    // Shows the screen's busy indicator while the call runs.
    Call &busy(bool shows = true)
    {
        m_options.busy = shows;
        return *this;
    }
    // The user started it: no usable answer is said in a toast (and in the
    // part it fills, where it names one).
    Call &userStarted(bool started = true)
    {
        m_options.userStarted = started;
        return *this;
    }
    // The screen's one submission, what a form writes: after it succeeded
    // no other submission of the screen is sent (while it is on its way no
    // write is, as for every write). The user started it (userStarted()).
    Call &submits()
    {
        m_options.submits = true;
        return userStarted();
    }
    // Shown for a refusal that carries no message.
    Call &fallbackText(const QString &text)
    {
        m_options.fallbackText = text;
        return *this;
    }
    // For the few calls that are sent without the system code.
    Call &withoutSystemCode()
    {
        m_options.systemCode = false;
        return *this;
    }
    // Keys the service reads beside "args" in the parameter dictionary.
    Call &besideArgs(const QJsonObject &values)
    {
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            m_options.besideArgs.insert(it.key(), it.value());
        return *this;
    }
    // f(const T &data, const QString &messageOut), f(const T &data) or f().
    template <typename F>
    Call &success(F f)
    {
        m_success = [f = std::move(f), asked = m_asked](const QVariant &data, const QString &messageOut) {
            std::optional<T> value = RequestScope::read<T>(data, *asked);
            if (!value)
                return false;
            if constexpr (std::is_invocable_v<F &, const T &, const QString &>)
                f(*value, messageOut);
            else if constexpr (std::is_invocable_v<F &, const T &>)
                f(*value);
            else
                f();
            return true;
        };
        return *this;
    }
    // What the opener handed over of the record asked (a row's total, day,
    // name), by the names the answer gives them: a record's reader tells an
    // answer that names no id by them (AskedRecord).
    Call &asking(const QHash<QString, QString> &handed)
    {
        m_asked->handed = handed;
        return *this;
    }
    // After the error policy has shown the refusal.
    Call &failure(ServiceFailure f)
    {
        m_failure = std::move(f);
        return *this;
    }
    // Last, when the call ended without success: refused (with or without a
    // message) or not carried; not when it was cancelled.
    Call &unsuccessful(std::function<void()> f)
    {
        m_options.unsuccessful = std::move(f);
        return *this;
    }
    // First, whenever the call ends (also when it is cancelled).
    Call &complete(ServiceComplete f)
    {
        m_complete = std::move(f);
        return *this;
    }
    // The load fills part (a table, an area of the screen; never none), not
    // the whole screen: the part's load state follows it (see the class
    // comment). A call the user started that fills a part says it there too.
    Call &fills(LoadPart *part);
    // The screen shows what it has without this answer, for the reason
    // given (stored content, a count or a picture in the background): no
    // usable answer, or a refusal, leaves it as it is, or runs instead, where
    // the screen then shows what it stored. A refusal is said by the call's
    // policy.
    Call &keepsScreen(const QString &reason, std::function<void()> instead = {})
    {
        m_options.kept = true;
        m_options.keptFor = reason;
        m_options.instead = std::move(instead);
        return *this;
    }
    // Runs when no usable answer came, before the part hears it: there the
    // screen may show what an earlier answer of the same load gave, which
    // the part then keeps in sight (see the class comment).
    Call &unanswered(std::function<void()> f)
    {
        m_options.instead = std::move(f);
        return *this;
    }
    // The call asks for a page of paging's list, which fills its table: last
    // of all, however it ends, the page ends (ListPaging::end), as unreached
    // when no usable answer came. An answer to a ticket no longer current
    // says nothing.
    Call &page(ListPaging *paging, const PageRequest &request)
    {
        RequestScope::forPage(m_options, paging, request);
        return *this;
    }

    // Sends now; later calls send nothing. A write that may not go now, or a
    // person's call for nobody, is not sent at all (nullptr) and none of its
    // callbacks runs.
    ServiceRequestPtr send()
    {
        if constexpr (RequestScopeDetail::ReadsRecord<T>) {
            // A record's reader decides whether it came, whoever reads it.
            if (m_scope && !m_success)
                success([] {});
        }
        RequestScope *scope = std::exchange(m_scope, nullptr);
        if (!scope)
            return m_sent;
        m_sent = scope->send(m_funcode, m_args, m_options, std::move(m_success), std::move(m_failure),
                             std::move(m_complete));
        return m_sent;
    }

private:
    RequestScope *m_scope;
    QString m_funcode;
    QJsonObject m_args;
    // Shared with the reading success, so what is handed over counts in any order.
    std::shared_ptr<AskedRecord> m_asked;
    Options m_options;
    ReadingSuccess m_success;
    ServiceFailure m_failure;
    ServiceComplete m_complete;
    ServiceRequestPtr m_sent;
};

template <typename T>
RequestScope::Call<T> &RequestScope::Call<T>::fills(LoadPart *part)
{
    RequestScope::forPart(m_options, part);
    return *this;
}
