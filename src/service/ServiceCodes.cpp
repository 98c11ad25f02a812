/*
 * Holds the app's table of function codes and answers questions about a code from it: whether it
 * reads or writes, whether it is the signed-in person's, what a read answers, and what a write
 * changes. Each lookup scans kEntries for the code, and a code missing there counts as a write of
 * the person's with no answer. writeKey names a write by the record it is about (kSubjects), or
 * else by its code and arguments with the clock arguments dropped (kClockArguments); CallPolicy
 * uses that name to send each write once.
 */
#include "service/ServiceCodes.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace {

using Kind = ServiceCodes::Kind;
using Whose = ServiceCodes::Whose;

// Short names keep each table row on one line: R and W are Read and Write, P and A are Person and
// Anyone.
constexpr Kind R = Kind::Read;
constexpr Kind W = Kind::Write;
constexpr Whose P = Whose::Person;
constexpr Whose A = Whose::Anyone;
constexpr ServiceCodes::Answer L = ServiceCodes::list();

// Takes a UTF-16 literal; recordArgument reads it back with QString::fromUtf16.
constexpr ServiceCodes::Answer record(const char16_t *argument)
{
    return ServiceCodes::record(argument);
}
// Takes a UTF-8 literal; whyNoRecord reads it back with QString::fromUtf8.
constexpr ServiceCodes::Answer thing(const char *why)
{
    return ServiceCodes::thing(why);
}

// A code that sends a text message is a write: a second one is another message.
// Every read says what it answers: a list (L, a page of one too), one record
// with the argument the screen asks it by (the reader decides what in the
// answer makes it that record), or one thing that is no record, with why.
const QList<ServiceCodes::Entry> kEntries = {
    // The app and the service client
    {u"100102", R, A, "a service token", thing("the app's token: one per app, asked by its keys")},
    {u"100104", R, A, "the app's newest version", thing("the newest version of the app: one per app")},
    {u"10010701", R, A, "the hospital's parameter table",
     thing("the hospitals' parameters: one table for the whole region")},
    {u"100108", R, A, "the condition lists", thing("the condition lists: one set for everyone")},

    // Accounts and cards
    {u"100103", R, A, "the kinds of cards", L},
    {u"100201", W, A, "signing in after a password was set"},
    {u"10020101", R, A, "whether an ID number may sign up",
     thing("whether an ID number may sign up: an answer to the question asked")},
    {u"10020102", W, A, "signing up"},
    {u"100202", W, A, "a sign-up code sent to a phone"},
    {u"100203", R, P, "the person's information and cards",
     thing("the signed-in person and their cards: one per person, asked for the person signed in")},
    {u"100204", W, P, "the person's name changed"},
    {u"100205", W, P, "the person's head picture uploaded"},
    {u"100206", W, P, "a card added"},
    {u"10020601", W, P, "a card made the default one"},
    {u"100207", R, P, "the person's cards", L},
    {u"10020701", R, A, "the hospital's kinds of cards", L},
    {u"100208", W, P, "a card deleted"},
    {u"100211", W, P, "a code sent to the person's phone to change the password"},
    {u"100212", W, P, "the person's password changed"},
    {u"100213", W, A, "a forgotten password set again"},
    {u"10021301", W, A, "a code sent to a phone for a forgotten password"},
    {u"100216", R, P, "the person's related patients", L},
    {u"100217", W, P, "a related patient added"},
    {u"10021701", W, P, "a related patient changed"},
    {u"100218", W, P, "a related patient deleted"},
    {u"10021901", R, A, "the user agreement", thing("the user agreement: one text for everyone")},
    {u"100220", W, P, "a code sent to bind a phone"},
    {u"100221", W, P, "a phone bound to the person"},
    {u"100222", R, A, "whether a typed code is the one sent",
     thing("whether a typed code is the one sent: an answer to the question asked")},
    {u"100223", W, P, "a code sent to add a card"},
    {u"100224", R, P, "whether the code to add a card is the one sent",
     thing("whether a typed code is the one sent: an answer to the question asked")},
    {u"100225", R, A, "what the app shares", thing("what the app shares: one per app")},
    {u"100228", R, P, "whether the person must agree to the agreement",
     thing("whether the person signed in must agree to the agreement: one flag per person")},
    {u"100229", W, P, "the person agreed to the agreement"},
    {u"10022901", W, P, "the person agreed to the medication notice"},
    {u"100301", W, A, "signing in"},

    // Hospitals and their information
    {u"100401", R, A, "the hospital's news", L},
    {u"100402", R, A, "a news item", record(u"titleId")},
    {u"100403", R, A, "the kinds of news", L},
    {u"100404", R, A, "the service statement",
     thing("the service statement: one text for everyone, asked by its kind")},
    // Some screens name the reader; the text is everyone's.
    {u"10040401", R, A, "the hospital's notices",
     thing("a hospital's notice of a kind: one text per hospital and kind, asked by the chosen hospital")},
    {u"100501", R, A, "the hospital's information",
     thing("the hospital's information: one per hospital, asked by the chosen hospital")},
    {u"100502", R, A, "the hospital's floors", L},
    {u"101201", R, A, "the car park", thing("the hospital's car park: one per hospital, asked by the chosen hospital")},
    {u"300101", R, A, "the region's banners", L},
    {u"300103", R, A, "search suggestions", L},
    {u"300104", R, A, "a search", L},
    {u"300105", R, A, "the region's hospitals", L},
    {u"300106", R, A, "the home's tiles", L},
    {u"300107", R, A, "the region's districts", L},

    // Departments, doctors and schedules
    {u"100130", R, A, "the doctors' titles and the hospitals' levels", L},
    {u"100503", R, A, "a department's experts", L},
    {u"100505", R, A, "the hospital's departments", L},
    // Names whoever is signed in, for the favourite mark, or nobody.
    {u"100507", R, A, "a doctor's information", record(u"docId")},
    {u"100508", R, A, "the experts found by name", L},
    {u"100510", R, A, "the region's departments", L},
    {u"100511", R, A, "the region's doctors", L},
    {u"100601", W, P, "a doctor added to the favourites"},
    {u"100602", R, P, "the person's favourite doctors", L},
    {u"100604", W, P, "a doctor taken from the favourites"},
    {u"100701", R, A, "a department's doctors", L},
    {u"10070201", R, A, "a doctor's schedules", L},
    {u"100703", R, A, "a department's doctors for an appointment", L},
    {u"10070401", R, A, "a doctor's schedules for an appointment", L},
    {u"100705", R, A, "a department's experts", L},
    {u"10070601", R, A, "an expert's schedules", L},
    {u"100707", R, A, "a schedule", L},
    {u"100708", R, A, "a schedule's numbers and times", L},
    {u"100716", R, A, "a department's specialists", L},
    {u"10071701", R, A, "a specialist's schedules", L},
    {u"100723", R, A, "the experts' schedules by day", L},
    {u"100727", R, A, "a schedule's price",
     thing("the price of the booking being made, as the hospital reckons it now: it names no schedule, and without an "
           "amount the booking has no price")},

    // Bookings, the queue and the visit day
    {u"100710", W, P, "a booking"},
    {u"100712", W, P, "a booking cancelled"},
    {u"100725", W, P, "a booking's payment begun"},
    {u"100728", W, P, "a booking's refund asked for"},
    {u"100801", R, P, "the person's queue numbers", L},
    {u"100802", R, A, "the departments' queues", L},
    {u"100901", R, P, "the person's bookings", L},
    {u"100902", R, P, "the person's bookings at one hospital", L},
    {u"100903", R, P, "a booking's order", record(u"orderId")},
    {u"101301", R, P, "the person's visits to check in to", L},
    {u"101302", W, P, "a check-in"},

    // Payments
    {u"102101", R, P, "the person's outpatient charges", L},
    {u"102102", R, P, "a charge's detail", record(u"platOrderId")},
    {u"102105", W, P, "a charge's payment begun"},
    {u"102106", R, P, "the person's visits with charges", L},
    {u"102201", R, P, "the person's inpatient sheets", L},
    {u"102202", R, P, "an inpatient sheet's detail", record(u"costDay")},
    {u"102203", R, P, "a dunning notice", record(u"costDay")},

    // Reports and checkups
    {u"101001", R, P, "the person's inspection reports", L},
    {u"101002", R, P, "an inspection report", record(u"repId")},
    {u"101003", R, P, "the person's lab reports", L},
    {u"101004", R, P, "a lab report", record(u"repId")},
    {u"102401", R, A, "the kinds of checkups", L},
    {u"102402", R, A, "the checkup packages", L},
    {u"102403", R, A, "a checkup package", record(u"packageCode")},
    {u"102404", W, P, "a checkup booked"},
    {u"102406", W, P, "a checkup order cancelled"},
    {u"102407", R, P, "the person's checkup orders", L},
    {u"102408", R, P, "a checkup order", record(u"platCheckupId")},
    {u"102409", W, P, "a checkup order's refund asked for"},
    {u"102412", R, A, "a package's days", L},
    {u"102413", R, A, "the packages found by name", L},
    {u"102501", R, P, "the person's checkup reports", L},
    {u"102502", R, P, "a checkup report", record(u"reportId")},

    // The health file
    {u"101501", R, P, "the person's allergies", L},
    {u"101502", W, P, "an allergy added"},
    {u"101503", W, P, "an allergy changed"},
    {u"101504", W, P, "an allergy deleted"},
    {u"101505", R, P, "the person's past illnesses", L},
    {u"101506", W, P, "a past illness added"},
    {u"101507", W, P, "a past illness changed"},
    {u"101508", W, P, "a past illness deleted"},
    {u"101509", R, P, "the person's chronic diseases", L},
    {u"101510", W, P, "a chronic disease added"},
    {u"101511", W, P, "a chronic disease changed"},
    {u"101512", W, P, "a chronic disease deleted"},
    {u"101513", R, P, "the person's visits", L},
    {u"101514", R, P, "a visit's prescriptions", L},
    {u"101515", R, P, "a prescription", record(u"prescNo")},
    {u"101520", R, P, "the person's health overview",
     thing("the signed-in person's health overview: one per person, asked for the person signed in")},
    {u"101521", W, P, "the person's basic health values saved"},

    // Messages, reminders and feedback
    {u"101401", W, P, "feedback sent"},
    {u"101601", W, P, "the person's unread count reported"},
    {u"101701", W, P, "words left for the doctor"},
    {u"101702", R, P, "the words left for the doctor and the answers", L},
    {u"101801", W, P, "a visit evaluated"},
    {u"101802", R, P, "a visit's evaluation",
     thing("a visit's evaluation, or none: a visit not rated is answered with no data, and its form is the patient's "
           "to fill; an answer without its rating is not known")},
    {u"102301", R, P, "the person's medication reminders", L},
    {u"102801", R, P, "a survey's questions", L},
    {u"102802", W, P, "a survey answered"},
};

// Writes about one record: while one is on its way, none of the others about
// the same record goes (a card deleted is not made the default one).
const QList<ServiceCodes::Subject> kSubjects = {
    {u"10020601", u"card", u"id"},
    {u"100208", u"card", u"id"},
    {u"10021701", u"related patient", u"patienId"},
    {u"100218", u"related patient", u"patienId"},
    {u"100601", u"favourite doctor", u"collectContent"},
    {u"100604", u"favourite doctor", u"collectContent"},
    {u"100712", u"booking", u"orderId"},
    {u"100725", u"booking", u"orderId"},
    {u"100728", u"booking", u"orderId"},
    {u"101302", u"visit's check-in", u"visitId"},
    {u"102105", u"charge", u"platOrderId"},
    {u"102406", u"checkup order", u"platCheckupId"},
    {u"102409", u"checkup order", u"platCheckupId"},
    {u"101503", u"allergy", u"id"},
    {u"101504", u"allergy", u"id"},
    {u"101507", u"past illness", u"id"},
    {u"101508", u"past illness", u"id"},
    {u"101511", u"chronic disease", u"id"},
    {u"101512", u"chronic disease", u"id"},
    {u"101801", u"visit's evaluation", u"numId"},
};

// Arguments that carry the clock: the same write sent a minute later is the same write.
const QList<ServiceCodes::ClockArgument> kClockArguments = {
    {u"100229", u"signDate"},
    {u"10022901", u"signDate"},
    {u"101601", u"uploadTime"},
    {u"101701", u"messageList/messageDT"},
    {u"102802", u"recordList/answerTime"},
};

// Writes a screen sends by itself, no person pressing them.
const QList<QStringView> kUnpressed = {u"101601"};

// The value without the argument at path ("a/b": b of each entry of the list a).
QJsonValue withoutPath(const QJsonValue &value, QStringView path)
{
    // Only the first slash splits: "a/b/c" has head "a" and passes "b/c" on.
    const qsizetype slash = path.indexOf(u'/');
    const QString head = (slash < 0 ? path : path.left(slash)).toString();
    // An array is walked with the path unchanged: the list under messageList is reached with
    // "messageDT", and each of its entries then loses messageDT.
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &entry : value.toArray())
            out.append(withoutPath(entry, path));
        return out;
    }
    // Anything but an object or an array has no argument to remove and comes back as it is.
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    // Example: {"messageList":[{"messageDT":"t","text":"hi"}],"x":1} with "messageList/messageDT"
    // gives {"messageList":[{"text":"hi"}],"x":1}.
    if (slash < 0)
        object.remove(head);
    else if (object.contains(head))
        object.insert(head, withoutPath(object.value(head), path.mid(slash + 1)));
    // The copy is returned; the caller's value is not changed.
    return object;
}

} // namespace

// Both accessors hand out references to namespace-scope tables, which live for the process.
const QList<ServiceCodes::Subject> &ServiceCodes::subjects()
{
    return kSubjects;
}

const QList<ServiceCodes::ClockArgument> &ServiceCodes::clockArguments()
{
    return kClockArguments;
}

QString ServiceCodes::writeKey(QStringView funcode, const QJsonObject &args)
{
    // The first kSubjects row for the code decides; no code stands there twice.
    for (const Subject &subject : kSubjects)
        if (funcode == QStringView(subject.funcode)) {
            // A number and its digits name the same record; without its
            // name the write is only what its arguments say.
            const QString id = ServiceValue::text(args.value(QString::fromUtf16(subject.argument)));
            // The key leaves the code out, so writes about one record share it: 100208 and
            // 10020601 with id 12 both give "the card 12", and either one blocks the other while
            // it is on its way.
            if (!id.isEmpty())
                return QStringLiteral("the %1 %2").arg(QString::fromUtf16(subject.record), id);
            // An empty or missing id falls through to the key made from the arguments, so such a
            // write is told apart only by what it sends.
            break;
        }
    // rest starts as all the arguments; every clock row for the code strips its path, so two sends
    // that differ only in their clock values give one key.
    QJsonValue rest = args;
    for (const ClockArgument &clock : kClockArguments)
        if (funcode == QStringView(clock.funcode))
            rest = withoutPath(rest, clock.path);
    // Code, a space, then the remaining arguments as compact JSON: 100229 with
    // {"signDate":"d","x":1} gives "100229 {"x":1}". withoutPath returns an object for an object,
    // so toObject loses nothing, and QJsonObject keeps its keys sorted, so the order the arguments
    // were set in never changes the key.
    return funcode.toString() + u' ' + QString::fromUtf8(QJsonDocument(rest.toObject()).toJson(QJsonDocument::Compact));
}

bool ServiceCodes::isPressed(QStringView funcode)
{
    // A code missing from the table counts as a write, so it counts as pressed too; 101601, which
    // a screen sends by itself, is a write that is not pressed.
    return writes(funcode) && !kUnpressed.contains(funcode);
}

const QList<ServiceCodes::Entry> &ServiceCodes::all()
{
    return kEntries;
}

const ServiceCodes::Entry *ServiceCodes::find(QStringView funcode)
{
    // A linear scan in table order; the first row with the code wins, and the pointer is into the
    // static table, so it stays valid for the process.
    const auto found = std::find_if(kEntries.cbegin(), kEntries.cend(),
                                    [funcode](const Entry &entry) { return funcode == QStringView(entry.funcode); });
    // nullptr for a code not in the table; each caller below picks its own answer for that case.
    return found == kEntries.cend() ? nullptr : &*found;
}

bool ServiceCodes::writes(QStringView funcode)
{
    const Entry *entry = find(funcode);
    // An unknown code counts as a write, so CallPolicy holds it back while the same call is on its
    // way.
    return !entry || entry->kind == Kind::Write;
}

bool ServiceCodes::isThePersons(QStringView funcode)
{
    const Entry *entry = find(funcode);
    // An unknown code counts as the person's, so CallPolicy withholds it while nobody is signed
    // in.
    return !entry || entry->whose == Whose::Person;
}

ServiceCodes::Answers ServiceCodes::answers(QStringView funcode)
{
    const Entry *entry = find(funcode);
    // An unknown code answers None.
    return entry ? entry->answer.kind : Answers::None;
}

QString ServiceCodes::recordArgument(QStringView funcode)
{
    const Entry *entry = find(funcode);
    // A null text unless the row is a Record with its argument set: 100903 gives "orderId", while
    // 100901, a list, gives null. CallPolicy tests isNull, not isEmpty, to tell these apart.
    return entry && entry->answer.kind == Answers::Record && entry->answer.record
               ? QString::fromUtf16(entry->answer.record)
               : QString();
}

QString ServiceCodes::whyNoRecord(QStringView funcode)
{
    const Entry *entry = find(funcode);
    // A null text unless the row is a Thing with its reason set: 100104 gives "the newest version
    // of the app: one per app", while a list or record code gives null.
    return entry && entry->answer.kind == Answers::Thing && entry->answer.why ? QString::fromUtf8(entry->answer.why)
                                                                              : QString();
}
