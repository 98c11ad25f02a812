// Whatever an answer's texts carry, a screen shows only clean text. Every
// screen a person can reach is opened in both builds as its opener opens it,
// someone signed in, and every text of every answer it asks (the data and
// the service's words) is made unruly two ways:
// - steering: each text a person reads (one with a Chinese character) gets
//   a marker, NUL, BEL, ESC, DEL, a C1 control, a right-to-left override,
//   an isolate, two marks and an emoji after Thai and Devanagari; every
//   other text (ids, codes, dates, addresses) gets the same steering
//   characters only, so that cleaned it is what was sent and the screen
//   finds its way as with the demo's answers;
// - long: each such text is 200,000 characters long, a text a person reads
//   filled up with Thai and emoji after its marker, any other with steering
//   characters. A real answer is bounded (16 MB): only the first entry of
//   each list is long, the rest is made unruly the first way.
// A number sent as text is a number, and is left as it is.
// Then no text in sight (labels, buttons, fields, the rows of tables, alerts
// and toasts, the HTML handed to a page) holds a control character but a
// line break or a tab, a bidirectional formatting character or half a
// surrogate pair; no field shows more than ServiceText::maxLength units of
// the filling, a document (reviewed below) no more than
// ServiceText::contentMaxLength, and an alert or a toast no more than
// ServiceWords::maxLength. A screen answered texts a person reads must show
// some (the marker), or be reviewed to show none. What reads a text exactly
// as sent, past the cleaning, is reviewed too.
#include "app/DemoService.h"
#include "app/EveryScreenFixture.h"
#include "app/InSight.h"
#include "app/ReachableScreen.h"
#include "app/WidgetTexts.h"
#include "platform/json/ServiceText.h"
#include "platform/json/ServiceWords.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Toast.h"
#include "platform/ui/ViewController.h"
#include "support/FakeWebPage.h"
#include "support/ScreenHarness.h"
#include "support/UnrulyText.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>

// Named: its helpers share a unit with the other tests of every screen.
namespace EveryAnswerText {
namespace {

using Build = ScreenBuild;

// How every text of an answer is made unruly.
enum class Unruly { Steering, Long };

const QString kMarker = QStringLiteral("UNRULY");
// What fills a long text a person reads: Thai, then an emoji, again and again.
const QString kFilling = QStringLiteral("ก") + QString::fromUtf8("\xF0\x9F\x98\x80");
constexpr qsizetype kLongText = 200000;

// Screens answered texts a person reads that show none of them, each with
// why. A screen answered none has nothing of an answer to show.
const QHash<QString, QString> kShowsNoAnswerText = {
    {QStringLiteral("AccountSetViewController"),
     QStringLiteral("of the person's record it shows the masked ID number and phone only, no text a person reads")},
    {QStringLiteral("BulletinDetailViewController_ForANewsItem"),
     QStringLiteral("a news item is the one its row's title names, and the answer the test changes names another: "
                    "it shows its failure view")},
    {QStringLiteral("ChooseRegistrationNumViewController_ForASchedule"),
     QStringLiteral("of the numbers it shows the times and counts, no text a person reads")},
    {QStringLiteral("LocalRegistrationRemindViewController"),
     QStringLiteral("it shows the reminders the device keeps, none here; the bookings only fill them in")},
    {QStringLiteral("LocalVisitDocViewController"),
     QStringLiteral("it shows the reminders the device keeps, none here; the bookings only fill them in")},
    {QStringLiteral("ShareViewController"), QStringLiteral("the share's texts go to the chat apps, not on the screen")},
    {QStringLiteral("SingleHistoryViewController_ForADisease"),
     QStringLiteral("it shows the entries of the disease its opener names, found by that name, which the marker "
                    "changes")},
};

// Widgets that show a document (screen class, then the widget's object
// name), each with the document: bounded as ServiceText::content.
const QHash<QString, QString> kShowsADocument = {
    {QStringLiteral("CertificateViewController/lblNotice"), QStringLiteral("the hospital's notice (10040401)")},
    {QStringLiteral("HospitalGuideViewController/introduction"), QStringLiteral("the hospital's introduction")},
    {QStringLiteral("InfoViewController/noticeLabel"), QStringLiteral("the hospital's booking notice (10040401)")},
    {QStringLiteral("InspectionReportsViewController/declareLabel"),
     QStringLiteral("the hospital's note on reports (10040401)")},
    {QStringLiteral("InspectionReportsViewController/reportDesLabel"), QStringLiteral("the report's findings")},
    {QStringLiteral("InspectionReportsViewController/reportDiagnoseLabel"), QStringLiteral("the report's diagnosis")},
    {QStringLiteral("InspectionReportsViewController/reportSuggestLabel"), QStringLiteral("the report's advice")},
    {QStringLiteral("InterDiagnosisPaymentDetailViewController/lblDisclaimer"),
     QStringLiteral("the hospital's note on payments (10040401)")},
    {QStringLiteral("PaymentViewController/yyNoticeLabel"), QStringLiteral("the hospital's booking notice (10040401)")},
    {QStringLiteral("RegistrationNoteViewController/warmTipsLabel"),
     QStringLiteral("the hospital's booking notice (10040401)")},
    {QStringLiteral("TestReportsViewController/declareLabel"),
     QStringLiteral("the hospital's note on reports (10040401)")},
};

bool readByPeople(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff; });
}

bool isNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return number.match(text).hasMatch();
}

QString filledUp(QString text, const QString &filling)
{
    const qsizetype times = (kLongText - text.size()) / filling.size() + 1;
    text += filling.repeated(std::max<qsizetype>(times, 0));
    text.truncate(kLongText);
    return text;
}

// How many texts a person reads the answers made unruly so far.
int &markedTexts()
{
    static int count = 0;
    return count;
}

QString unrulyText(const QString &text, bool lengthened)
{
    if (isNumber(text))
        return text;
    if (!readByPeople(text))
        return lengthened ? filledUp(text, UnrulyText::steering()) : text + UnrulyText::steering();
    ++markedTexts();
    const QString marked = text + kMarker + UnrulyText::steering();
    if (!lengthened)
        return marked + UnrulyText::emojiAfterThai();
    QString filled = filledUp(marked, kFilling);
    // Never half an emoji at the end.
    if (filled.back().isHighSurrogate())
        filled.back() = kFilling.front();
    return filled;
}

QJsonValue unrulyValue(const QJsonValue &value, bool lengthened)
{
    if (value.isString())
        return unrulyText(value.toString(), lengthened);
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &entry : value.toArray())
            out.append(unrulyValue(entry, lengthened && out.isEmpty()));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            out.insert(it.key(), unrulyValue(it.value(), lengthened));
        return out;
    }
    return value;
}

// The demo's answer with its data and its words made unruly.
QJsonValue unrulyAnswer(const FakeHttpClient::Request &request, Unruly unruly)
{
    QJsonObject answer = DemoService::answer(request).toObject();
    for (const QString &key : {QStringLiteral("data"), QStringLiteral("messageOut")})
        if (answer.contains(key))
            answer.insert(key, unrulyValue(answer.value(key), unruly == Unruly::Long));
    return answer;
}

// One text in sight, where it is, and how many units of a long text it may show.
struct Seen
{
    QString text;
    QString where;
    qsizetype bound;
};

QList<Seen> textsInSight(ScreenHarness &h, const QString &screenClass, const FakeWebPages &pages)
{
    QList<Seen> out;
    for (QWidget *widget : h.window.findChildren<QWidget *>()) {
        if (!InSight::nothingHides(widget))
            continue;
        const QString where = screenClass + u'/' + widget->objectName();
        const qsizetype bound = InSight::enclosingOrSelf<Toast>(widget) ? ServiceWords::maxLength
                                : kShowsADocument.contains(where)       ? ServiceText::contentMaxLength
                                                                        : ServiceText::maxLength;
        const QString kind = QString::fromLatin1(widget->metaObject()->className());
        for (const QString &text : WidgetTexts::of(widget)) {
            // A history row holds its parts apart by the unit separator; its cell paints each.
            for (const QString &part : text.split(QChar(0x1f)))
                out << Seen{part, where + u'(' + kind + u')', bound};
        }
    }
    for (AlertView *alert : AlertView::visibleAlerts()) {
        out << Seen{alert->title(), QStringLiteral("an alert's title"), ServiceWords::maxLength};
        out << Seen{alert->message(), QStringLiteral("an alert"), ServiceWords::maxLength};
        for (int i = 0; i < alert->numberOfButtons(); ++i)
            out << Seen{alert->buttonTitleAtIndex(i), QStringLiteral("an alert's button"), ServiceText::maxLength};
    }
    for (FakeWebPage *page : pages.pages())
        for (const QString &html : page->htmlLoads())
            out << Seen{html, QStringLiteral("a page's HTML"), ServiceText::contentMaxLength};
    return out;
}

// The most units of the filling the text shows in one run.
qsizetype longestFilling(const QString &text)
{
    qsizetype longest = 0;
    qsizetype run = 0;
    const QStringView view(text);
    for (qsizetype i = 0; i < view.size();) {
        if (view.mid(i, kFilling.size()) == kFilling) {
            run += kFilling.size();
            longest = std::max(longest, run);
            i += kFilling.size();
        } else {
            run = 0;
            ++i;
        }
    }
    return longest;
}

// The start of a text, with what steers or hides written out.
std::string shown(const QString &text)
{
    QString out;
    for (QChar c : text.left(60)) {
        if (UnrulyText::holdsSteering(QString(c)) && !c.isSurrogate())
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return (out + (text.size() > 60 ? QStringLiteral("...") : QString())).toStdString();
}

void finishPageLoads(const FakeWebPages &pages)
{
    for (FakeWebPage *page : pages.pages())
        if (!page->loads().isEmpty())
            page->finishLoad();
}

using UnrulyCase = std::tuple<ReachableScreen, Build, Unruly>;

class UnrulyAnswerTest : public EveryScreenFixture<UnrulyCase>
{
};

TEST_P(UnrulyAnswerTest, EveryTextInSightIsCleanAndBounded)
{
    const auto &[screen, build, unruly] = GetParam();
    ScreenHarness h;
    FakeWebPages pages;
    useBuild(build);
    ScreenHarness::signIn(QStringLiteral("880001"), QStringLiteral("张三"), QStringLiteral("110101199003071234"));
    ScreenHarness::chooseHospital();
    DemoService::storeParameterTable();
    h.http.answerOthersWith([unruly](const FakeHttpClient::Request &request) { return unrulyAnswer(request, unruly); });
    markedTexts() = 0;
    ViewController *made = screen.make();
    ASSERT_TRUE(made);
    h.showInStack(made);
    h.flush();
    finishPageLoads(pages);
    h.flush();

    const std::string name = screen.name.toStdString();
    bool showsAnswerText = false;
    const QList<Seen> inSight = textsInSight(h, screen.className(), pages);
    for (const Seen &seen : inSight) {
        showsAnswerText = showsAnswerText || seen.text.contains(kMarker);
        EXPECT_FALSE(UnrulyText::holdsSteering(seen.text))
            << name << " shows what steers or hides in " << seen.where.toStdString() << ": " << shown(seen.text);
        EXPECT_LE(longestFilling(seen.text), seen.bound) << name << " shows " << seen.text.size() << " characters in "
                                                         << seen.where.toStdString() << ": " << shown(seen.text);
    }
    // The premise: the screen shows what it was answered, or is reviewed not to.
    const bool answeredTexts = markedTexts() > 0;
    if (kShowsNoAnswerText.contains(screen.name)) {
        const std::string why = kShowsNoAnswerText.value(screen.name).toStdString();
        EXPECT_TRUE(answeredTexts) << name << " is answered no text a person reads, but is reviewed (" << why << ")";
        EXPECT_FALSE(showsAnswerText) << name << " shows an answer's text, but is reviewed to show none (" << why
                                      << ")";
    } else if (answeredTexts) {
        QStringList shownTexts;
        for (const Seen &seen : inSight)
            shownTexts << seen.text.left(40);
        EXPECT_TRUE(showsAnswerText)
            << name << " is answered texts a person reads, shows none, and is not reviewed to show none: "
            << shownTexts.join(u" / ").toStdString();
    }
}

// The sources that read a text exactly as sent, each with why it is never
// shown as it came.
const QHash<QString, QString> kReadsTheExactText = {
    {QStringLiteral("service/BaseHandler.cpp"), QStringLiteral("the token, sent back as the captcha and signed")},
    {QStringLiteral("service/TokenRenewal.cpp"), QStringLiteral("the token of a renewal, checked to be there")},
    {QStringLiteral("hospitals/models/HospitalInformation.cpp"),
     QStringLiteral("the booking notice, whose CR LF line ends are read as the breaks it shows before it is cleaned")},
    {QStringLiteral("platform/json/ServiceValue.cpp"), QStringLiteral("where the reading is made")},
    {QStringLiteral("platform/json/ServiceWords.cpp"),
     QStringLiteral("the service's words, which ServiceWords cleans and bounds by its own rule")},
};

// The cleaned text is the only text a reader hands on: what reads the exact
// text is reviewed.
TEST(AnswerTextReadTest, OnlyWhatIsNeverShownAsItCameReadsTheExactText)
{
    const QString call = QStringLiteral("ServiceValue::exactText(");
    QSet<QString> reading;
    QDirIterator sources(QStringLiteral(PC_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        QFile file(sources.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        if (QString::fromUtf8(file.readAll()).contains(call))
            reading << QDir(QStringLiteral(PC_SOURCE_DIR)).relativeFilePath(file.fileName());
    }
    for (const QString &source : reading)
        EXPECT_TRUE(kReadsTheExactText.contains(source))
            << source.toStdString() << " reads a text exactly as sent, and no review says why it is never shown so";
    for (auto it = kReadsTheExactText.cbegin(); it != kReadsTheExactText.cend(); ++it)
        EXPECT_TRUE(reading.contains(it.key())) << it.key().toStdString() << " is reviewed, but reads no exact text";
}

// Every reachable screen in both builds, its answers made unruly so.
auto everyScreenAnswered(Unruly unruly)
{
    return ::testing::Combine(::testing::ValuesIn(ReachableScreen::all()),
                              ::testing::Values(Build::Region, Build::SingleHospital), ::testing::Values(unruly));
}

// One suite per way, so each runs in a process of its own.
INSTANTIATE_TEST_SUITE_P(Steering, UnrulyAnswerTest, everyScreenAnswered(Unruly::Steering),
                         EveryScreenFixture<UnrulyCase>::caseName);
INSTANTIATE_TEST_SUITE_P(Long, UnrulyAnswerTest, everyScreenAnswered(Unruly::Long),
                         EveryScreenFixture<UnrulyCase>::caseName);

} // namespace
} // namespace EveryAnswerText
