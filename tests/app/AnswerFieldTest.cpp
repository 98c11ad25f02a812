// Every field of every answer a screen asks, broken in turn. Every screen a
// person can reach is opened in both builds as its opener opens it, first
// with the demo's answers: what it asks (in order) and what it shows then
// are its reference. Then, for each code it asks and each field of the
// demo's answer to it (a field of every entry of a list at once,
// "list[].field"), the screen is opened again with that field broken in
// every answer of that code, and every other code answered as the demo
// does:
// - a number, or a text of digits (a state, an amount, a count, an id):
//   missing, empty, "abc", "免费", "NaN", "1e400", " 7元", and where it
//   names a record (an id) another record's id;
// - any other text: missing, empty, and another record's id for an id;
// - a list or an object: missing, empty;
// and per code the whole answer {}, [], null and no data. Poisoned texts
// are UnrulyAnswerTest's, for every text of every answer at once.
// Then nothing crashed; no part that asked is blank; nothing shows that the
// answer did not give: no action button a finger reaches that the reference
// does not reach, no text in sight that the reference does not show, unless
// it holds the broken value itself, is a reference text with the value
// taken out or replaced by it, or says the failure (a failure view, a
// list's empty state after an answer); a record answered without its id,
// or with another's, or not at all, shows its failure view; a value the
// screen acts on (the demo's "0" against a "1") is never read from what is
// no such value (a broken one showing exactly the reference); and a failure
// view has its 重新加载, which with the demo's answers brings the reference
// back, keys pressed before and after it pressing nothing. Differences that
// are right are reviewed below with why, and a review whose difference does
// not happen fails, as does a screen that asks nothing without a review.
#include "app/DemoService.h"
#include "app/DemoTruth.h"
#include "app/EveryScreenFixture.h"
#include "app/InSight.h"
#include "app/QuietScreens.h"
#include "app/ReachableScreen.h"
#include "app/WidgetTexts.h"
#include "common/BaseViewController.h"
#include "common/RequestScope.h"
#include "platform/foundation/Clock.h"
#include "platform/json/ServiceValue.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Toast.h"
#include "platform/ui/ViewController.h"
#include "registration/PriceFailureBar.h"
#include "sandbox-service/FixtureStore.h"
#include "service/ServiceCodes.h"
#include "support/FakeWebPage.h"
#include "support/ScreenHarness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <optional>

// Named: its helpers share a unit with the other tests of every screen.
namespace EveryAnswerField {
namespace {

using Build = ScreenBuild;

// How a field, or the whole answer, is broken.
enum class Variant {
    Missing,
    Empty,
    Word,
    Free,
    NotANumber,
    Huge,
    Lenient,
    AnotherId,
    WholeObject,
    WholeList,
    WholeNull,
    NoData,
};

// The variants of a suite, so that each runs in a process of its own.
enum class Group { Whole, Missing, Empty, Words, Numbers, AnotherId };

QList<Variant> variantsOf(Group group)
{
    switch (group) {
    case Group::Whole:
        return {Variant::WholeObject, Variant::WholeList, Variant::WholeNull, Variant::NoData};
    case Group::Missing:
        return {Variant::Missing};
    case Group::Empty:
        return {Variant::Empty};
    case Group::Words:
        return {Variant::Word, Variant::Free};
    case Group::Numbers:
        return {Variant::NotANumber, Variant::Huge, Variant::Lenient};
    case Group::AnotherId:
        return {Variant::AnotherId};
    }
    return {};
}

// The word a variant puts in, or a null text where it puts none.
QString wordOf(Variant variant)
{
    switch (variant) {
    case Variant::Word:
        return QStringLiteral("abc");
    case Variant::Free:
        return QStringLiteral("免费");
    case Variant::NotANumber:
        return QStringLiteral("NaN");
    case Variant::Huge:
        return QStringLiteral("1e400");
    case Variant::Lenient:
        return QStringLiteral(" 7元");
    default:
        return {};
    }
}

std::string nameOf(Variant variant)
{
    switch (variant) {
    case Variant::Missing:
        return "missing";
    case Variant::Empty:
        return "empty";
    case Variant::AnotherId:
        return "another record's id";
    case Variant::WholeObject:
        return "{}";
    case Variant::WholeList:
        return "[]";
    case Variant::WholeNull:
        return "null";
    case Variant::NoData:
        return "no data";
    default:
        return '"' + wordOf(variant).toStdString() + '"';
    }
}

bool isWhole(Variant variant)
{
    return variant == Variant::WholeObject || variant == Variant::WholeList || variant == Variant::WholeNull
           || variant == Variant::NoData;
}

// Whether the demo's answer is a list or holds one.
bool holdsAList(const QJsonValue &data)
{
    if (data.isArray())
        return true;
    const QJsonObject object = data.toObject();
    return std::any_of(object.begin(), object.end(), [](const QJsonValue &member) { return member.isArray(); });
}

// Whether a whole answer may be what the demo could also have meant where
// it gives a list: none (null, no data, or an empty list in its place). An
// empty object, or a list where the demo gives an object that holds one,
// says nothing of the list asked: it is not known.
bool saysAsMuchAs(Variant variant, const QJsonValue &demoData)
{
    if (!holdsAList(demoData))
        return true;
    if (variant == Variant::WholeList)
        return demoData.isArray();
    return variant != Variant::WholeObject;
}

// What a field holds, by every value the demo's answers give it.
enum class Kind { Number, Text, List, Object, Other };

// A field of an answer: its keys, "[]" for every entry of a list.
struct Field
{
    QStringList path;
    Kind kind = Kind::Other;
    bool namesARecord = false;
    QList<QJsonValue> values;
    // Another record's id for each id the field holds.
    QHash<QString, QString> anotherId;
};

QString pathName(const QStringList &path)
{
    QString out;
    for (const QString &key : path)
        out += key == u"[]" ? key : (out.isEmpty() ? key : u'.' + key);
    return out;
}

bool isDigits(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return digits.match(text).hasMatch();
}

Kind kindOf(const QList<QJsonValue> &values)
{
    bool number = false;
    bool text = false;
    for (const QJsonValue &value : values) {
        if (value.isObject())
            return Kind::Object;
        if (value.isArray())
            return Kind::List;
        if (value.isDouble())
            number = true;
        else if (value.isString() && !value.toString().isEmpty())
            (isDigits(value.toString()) ? number : text) = true;
        else if (value.isString())
            text = text || !number;
    }
    if (number && !text)
        return Kind::Number;
    // An empty text beside a number says nothing of the field.
    if (number)
        return std::all_of(values.cbegin(), values.cend(),
                           [](const QJsonValue &v) {
                               return v.isDouble() || !v.isString() || v.toString().isEmpty() || isDigits(v.toString());
                           })
                   ? Kind::Number
                   : Kind::Text;
    return text ? Kind::Text : Kind::Other;
}

// A key that names a record: an id, or the argument the code asks its record by.
bool namesARecord(const QString &key, const QString &funcode)
{
    static const QRegularExpression id(QStringLiteral("^(id|.*Id|.*ID|.*_id)$"));
    return id.match(key).hasMatch() || key == ServiceCodes::recordArgument(funcode);
}

void collect(const QJsonValue &value, const QStringList &path, QMap<QString, Field> &fields)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            const QStringList child = path + QStringList{it.key()};
            Field &field = fields[pathName(child)];
            field.path = child;
            field.values << it.value();
            collect(it.value(), child, fields);
        }
    } else if (value.isArray()) {
        for (const QJsonValue &entry : value.toArray())
            if (entry.isObject() || entry.isArray())
                collect(entry, path + QStringList{QStringLiteral("[]")}, fields);
    }
}

// Every value of a key anywhere in the value.
void valuesOfKey(const QJsonValue &value, const QString &key, QStringList &out)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (it.key() == key && (it.value().isString() || it.value().isDouble()))
                out << ServiceValue::text(it.value());
            valuesOfKey(it.value(), key, out);
        }
    } else if (value.isArray()) {
        for (const QJsonValue &entry : value.toArray())
            valuesOfKey(entry, key, out);
    }
}

// Every text a value holds, numbers as their text, empty ones left out.
void scalarTexts(const QJsonValue &value, QStringList &out)
{
    if (value.isObject()) {
        for (const QJsonValue &entry : value.toObject())
            scalarTexts(entry, out);
    } else if (value.isArray()) {
        for (const QJsonValue &entry : value.toArray())
            scalarTexts(entry, out);
    } else if ((value.isString() || value.isDouble()) && !ServiceValue::text(value).isEmpty()) {
        out << ServiceValue::text(value);
    }
}

// Another record's id for each id of the field: the next of the list's own
// ids, or one the demo gives the same key in another answer of the code, or
// one no record has.
QHash<QString, QString> anotherIds(const Field &field, const QString &funcode)
{
    QStringList ids;
    for (const QJsonValue &value : field.values)
        if ((value.isString() || value.isDouble()) && !ServiceValue::text(value).isEmpty())
            ids << ServiceValue::text(value);
    ids.removeDuplicates();
    QHash<QString, QString> out;
    if (ids.size() > 1) {
        for (qsizetype i = 0; i < ids.size(); ++i)
            out.insert(ids.at(i), ids.at((i + 1) % ids.size()));
        return out;
    }
    if (ids.isEmpty())
        return out;
    QStringList others;
    for (const QJsonObject &answer : DemoService::fixtures().answers(funcode, Clock::nowMSecs()))
        valuesOfKey(answer.value(QStringLiteral("data")), field.path.last(), others);
    const auto other = std::find_if(others.cbegin(), others.cend(),
                                    [&ids](const QString &id) { return !id.isEmpty() && id != ids.first(); });
    out.insert(ids.first(), other != others.cend() ? *other : ids.first() + QStringLiteral("9"));
    return out;
}

// The variants a field is broken into.
QList<Variant> variantsOf(const Field &field)
{
    QList<Variant> out;
    switch (field.kind) {
    case Kind::Object:
    case Kind::List:
        return {Variant::Missing, Variant::Empty};
    case Kind::Number:
        out = {Variant::Missing,    Variant::Empty, Variant::Word,   Variant::Free,
               Variant::NotANumber, Variant::Huge,  Variant::Lenient};
        break;
    case Kind::Text:
        out = {Variant::Missing, Variant::Empty};
        break;
    case Kind::Other:
        return {Variant::Missing};
    }
    if (field.namesARecord && !field.anotherId.isEmpty())
        out << Variant::AnotherId;
    return out;
}

// A number every value of which reads as 0 or 7: what a loose reading of a
// broken value gives, so a screen that reads it so shows what the demo's
// value shows. Such a field is also answered a control value, 1 or 8, to
// learn whether the screen shows or acts on it.
bool needsControl(const Field &field)
{
    if (field.kind != Kind::Number)
        return false;
    bool any = false;
    for (const QJsonValue &value : field.values) {
        const QString text = ServiceValue::text(value);
        if (text.isEmpty())
            continue;
        const double number = text.toDouble();
        if (number != 0 && number != 7)
            return false;
        any = true;
    }
    return any;
}

QJsonValue controlOf(const QJsonValue &value)
{
    const QString text = ServiceValue::text(value);
    if (text.isEmpty())
        return value;
    const int control = text.toDouble() == 7 ? 8 : 1;
    if (value.isDouble())
        return control;
    const qsizetype point = text.indexOf(u'.');
    return QString::number(control) + (point < 0 ? QString() : u'.' + QString(text.size() - point - 1, u'0'));
}

// One case: a code's answers broken so, or with the control value.
struct Case
{
    QString funcode;
    Field field;
    Variant variant = Variant::Missing;
    bool control = false;
    // Every text the demo's answers of the code hold, longest first.
    QStringList answerTexts;

    std::string name() const
    {
        const std::string what =
            isWhole(variant) ? std::string("the whole answer") : pathName(field.path).toStdString();
        return funcode.toStdString() + " " + what + " "
               + (control ? std::string("as its control value") : nameOf(variant));
    }
};

using Leaf = std::function<std::optional<QJsonValue>(const QJsonValue &)>;

// The value with the field at path changed by leaf (none takes it out).
QJsonValue changedAt(const QJsonValue &value, QStringList path, const Leaf &leaf)
{
    if (path.isEmpty())
        return value;
    const QString key = path.takeFirst();
    if (key == u"[]") {
        if (!value.isArray())
            return value;
        QJsonArray out;
        for (const QJsonValue &entry : value.toArray())
            out.append(changedAt(entry, path, leaf));
        return out;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    if (!object.contains(key))
        return value;
    if (path.isEmpty()) {
        const std::optional<QJsonValue> changed = leaf(object.value(key));
        if (changed)
            object.insert(key, *changed);
        else
            object.remove(key);
    } else {
        object.insert(key, changedAt(object.value(key), path, leaf));
    }
    return object;
}

Leaf leafOf(const Case &c)
{
    if (c.control)
        return [](const QJsonValue &value) { return controlOf(value); };
    switch (c.variant) {
    case Variant::Missing:
        return [](const QJsonValue &) { return std::nullopt; };
    case Variant::Empty: {
        const Kind kind = c.field.kind;
        return [kind](const QJsonValue &) -> std::optional<QJsonValue> {
            if (kind == Kind::List)
                return QJsonArray();
            if (kind == Kind::Object)
                return QJsonObject();
            return QString();
        };
    }
    case Variant::AnotherId: {
        const QHash<QString, QString> another = c.field.anotherId;
        return [another](const QJsonValue &value) -> std::optional<QJsonValue> {
            const QString id = ServiceValue::text(value);
            if (!another.contains(id))
                return value;
            const QString other = another.value(id);
            if (value.isDouble() && isDigits(other))
                return other.toDouble();
            return other;
        };
    }
    default: {
        const QString word = wordOf(c.variant);
        return [word](const QJsonValue &) { return word; };
    }
    }
}

QJsonValue brokenAnswer(const FakeHttpClient::Request &request, const Case &c)
{
    QJsonObject answer = DemoService::answer(request).toObject();
    if (request.funcode != c.funcode)
        return answer;
    const QString data = QStringLiteral("data");
    switch (c.variant) {
    case Variant::WholeObject:
        answer.insert(data, QJsonObject());
        return answer;
    case Variant::WholeList:
        answer.insert(data, QJsonArray());
        return answer;
    case Variant::WholeNull:
        answer.insert(data, QJsonValue::Null);
        return answer;
    case Variant::NoData:
        answer.remove(data);
        return answer;
    default:
        break;
    }
    if (answer.contains(data))
        answer.insert(data, changedAt(answer.value(data), c.field.path, leafOf(c)));
    return answer;
}

// What a case finds beyond the reference, each with why: differences that
// are right, and faults of a screen or reader not mended yet (said so).
// By the screens' entries, a code's field ("" the whole answer) broken in
// the suites named, and a pattern the whole finding matches ("shows …",
// "offers …", "says …", "leaves … blank", "reads it as the demo's value",
// "shows no failure view", "keys: …", "has no 重新加载", "after 重新加载: …").
// Every finding is the same in both builds.
struct Reviewed
{
    QStringList screens;
    QString funcode;
    QString path;
    QList<Group> groups;
    QString finding;
    QString why;
};

const QList<Reviewed> kReviewed = {
    {{QStringLiteral("DiagnosisSettlementViewController"),
      QStringLiteral("DiagnosisSettlementViewController_ForTheRegion"), QStringLiteral("MyAccountViewController")},
     QStringLiteral("100207"),
     QStringLiteral("cardList[].defaultFlag"),
     {Group::Empty, Group::Missing, Group::Numbers, Group::Words},
     QStringLiteral("shows 未设置默认卡(\\n.*)?"),
     QStringLiteral("No card is marked default, so it says none is")},
    {{QStringLiteral("RelatedPatientViewController")},
     QStringLiteral("100216"),
     QStringLiteral("relevantPatienList"),
     {Group::Empty},
     QStringLiteral("shows 已有0位就诊人，还可添加其他就诊人(\\n.*)?"),
     QStringLiteral("The count follows the list emptied")},
    {{QStringLiteral("HomeViewController")},
     QStringLiteral("300105"),
     QStringLiteral("hosList[].hosId"),
     {Group::AnotherId, Group::Numbers, Group::Words},
     QStringLiteral("(shows 医疗服务(\\n.*)?|shows 检查预约(\\n.*)?)"),
     QStringLiteral("An id is the service's own text: the home serves the hospital the list names first, with the "
                    "tiles answered for that id")},
    {{QStringLiteral("HomeViewController"), QStringLiteral("RegionHomeViewController")},
     QStringLiteral("100228"),
     QStringLiteral(""),
     {Group::Whole},
     QStringLiteral("(offers agreeButton|offers disagreeButton|shows 不同意(\\n.*)?|shows 同意(\\n.*)?|shows "
                    "用户服务协议(\\n.*)?)"),
     QStringLiteral("Not knowing whether the agreement changed, it asks for consent again")},
    {{QStringLiteral("HomeViewController"), QStringLiteral("RegionHomeViewController")},
     QStringLiteral("100228"),
     QStringLiteral("ifUpdateVersion"),
     {Group::Empty, Group::Missing, Group::Numbers, Group::Words},
     QStringLiteral("(offers agreeButton|offers disagreeButton|shows 不同意(\\n.*)?|shows 同意(\\n.*)?|shows "
                    "用户服务协议(\\n.*)?)"),
     QStringLiteral("Not knowing whether the agreement changed, it asks for consent again")},
    {{QStringLiteral("HospitalNewsViewController"), QStringLiteral("HospitalNewsViewController_ForTheHospitalsNews")},
     QStringLiteral("100401"),
     QStringLiteral("typeList[].typeId"),
     {Group::AnotherId},
     QStringLiteral(
         "(shows 体检中心周六开诊通知(\\n.*)?|shows "
         "体检中心周六开诊通知。为方便广大患者就医，医院持续\\.\\.\\.(\\n.*)?|shows "
         "停车场施工期间出行提示(\\n.*)?|shows "
         "停车场施工期间出行提示。为方便广大患者就医，医院持\\.\\.\\.(\\n.*)?|shows "
         "关于规范预约挂号的说明(\\n.*)?|shows "
         "关于规范预约挂号的说明。为方便广大患者就医，医院持\\.\\.\\.(\\n.*)?|shows 医保结算窗口迁移公告(\\n.*)?|shows "
         "医保结算窗口迁移公告。为方便广大患者就医，医院持续\\.\\.\\.(\\n.*)?|shows 核酸检测点调整公告(\\n.*)?|shows "
         "核酸检测点调整公告。为方便广大患者就医，医院持续改\\.\\.\\.(\\n.*)?|shows "
         "自助机缴费功能升级公告(\\n.*)?|shows "
         "自助机缴费功能升级公告。为方便广大患者就医，医院持\\.\\.\\.(\\n.*)?|shows "
         "门诊三楼装修期间就诊指引(\\n.*)?|shows 门诊三楼装修期间就诊指引。为方便广大患者就医，医院\\.\\.\\.(\\n.*)?)"),
     QStringLiteral("A kind of news named by another kind's id lists that kind's news, which the demo gives it")},
    {{QStringLiteral("HospitalNewsViewController_ForHealthNews")},
     QStringLiteral("100401"),
     QStringLiteral("typeList[].typeId"),
     {Group::AnotherId},
     QStringLiteral(
         "(shows 喝水的学问(\\n.*)?|shows 喝水的学问。为方便广大患者就医，医院持续改进服务流\\.\\.\\.(\\n.*)?|shows "
         "护眼从生活习惯做起(\\n.*)?|shows 护眼从生活习惯做起。为方便广大患者就医，医院持续改\\.\\.\\.(\\n.*)?|shows "
         "饮食清淡不等于不吃盐(\\n.*)?|shows 饮食清淡不等于不吃盐。为方便广大患者就医，医院持续\\.\\.\\.(\\n.*)?)"),
     QStringLiteral("A kind of news named by another kind's id lists that kind's news, which the demo gives it")},
    {{QStringLiteral("HospitalGuideViewController")},
     QStringLiteral("100501"),
     QStringLiteral(""),
     {Group::Whole},
     QStringLiteral("(after\\ 重新加载:\\ misses\\ \\ \\ 挂号\\ /\\ 0571.*|after\\ 重新加载:\\ offers\\ .*|after\\ "
                    "重新加载:\\ shows\\ <h4>预约挂号协议</.*|keys: with its failure view, Space and Return leave the "
                    "screen|says 提示\\|医院位置信息有误，无法显示地图\\|确定)"),
     QStringLiteral("A fault left: a hospital that says nothing is taken for one without its place; the guide's "
                    "failure view lets keys leave the screen, and its 重新加载 does not bring the guide back")},
    {{QStringLiteral("HospitalGuideViewController_FromTheHospitalChoice")},
     QStringLiteral("100501"),
     QStringLiteral(""),
     {Group::Whole},
     QStringLiteral("says 提示\\|医院位置信息有误，无法显示地图\\|确定"),
     QStringLiteral("A fault left: a hospital that says nothing is taken for one without its place")},
    {{QStringLiteral("HospitalGuideViewController"),
      QStringLiteral("HospitalGuideViewController_FromTheHospitalChoice")},
     QStringLiteral("100501"),
     QStringLiteral("latitude"),
     {Group::Empty, Group::Missing, Group::Numbers, Group::Words},
     QStringLiteral("says 提示\\|医院位置信息有误，无法显示地图\\|确定"),
     QStringLiteral("A hospital without a readable place says its map cannot be shown")},
    {{QStringLiteral("HospitalGuideViewController"),
      QStringLiteral("HospitalGuideViewController_FromTheHospitalChoice")},
     QStringLiteral("100501"),
     QStringLiteral("longitude"),
     {Group::Empty, Group::Missing, Group::Numbers, Group::Words},
     QStringLiteral("says 提示\\|医院位置信息有误，无法显示地图\\|确定"),
     QStringLiteral("A hospital without a readable place says its map cannot be shown")},
    {{QStringLiteral("HospitalGuideViewController")},
     QStringLiteral("100502"),
     QStringLiteral(""),
     {Group::Whole},
     QStringLiteral("(has no 重新加载|keys: with its failure view, Space and Return leave the screen)"),
     QStringLiteral("A fault left: the floors' failure has no 重新加载 in sight and keys leave the screen")},
    {{QStringLiteral("HospitalGuideViewController")},
     QStringLiteral("100502"),
     QStringLiteral("floorList"),
     {Group::Missing},
     QStringLiteral("(has no 重新加载|keys: with its failure view, Space and Return leave the screen)"),
     QStringLiteral("A fault left: the floors' failure has no 重新加载 in sight and keys leave the screen")},
    {{QStringLiteral("DoctorViewController_ForADoctor"), QStringLiteral("DoctorViewController_ForASchedule"),
      QStringLiteral("ProfessionalDoctorInfoViewController_ForAnAreaDepartment"),
      QStringLiteral("ProfessionalDoctorInfoViewController_ForAnExpert"),
      QStringLiteral("ProfessionalDoctorInfoViewController_FromTriage")},
     QStringLiteral("100507"),
     QStringLiteral("isExperts"),
     {Group::Empty, Group::Missing, Group::Numbers, Group::Words},
     QStringLiteral("reads it as the demo's value"),
     QStringLiteral("A flag it cannot read claims no expert, as the demo's 0 does: it shows no badge")},
    {{QStringLiteral("PaymentViewController_ForARecordPaidFirst")},
     QStringLiteral("100903"),
     QStringLiteral("appointmentTime"),
     {Group::Empty, Group::Missing},
     QStringLiteral("shows 2025/12/08  周一  上午(\\n.*)?"),
     QStringLiteral("Without its time the visit shows its date and half day only")},
    {{QStringLiteral("PaymentViewController_ForARecord"), QStringLiteral("PaymentViewController_ForARefundableRecord"),
      QStringLiteral("PaymentViewController_ForAReminder"), QStringLiteral("PaymentViewController_ForAnUnpaidOrder")},
     QStringLiteral("100903"),
     QStringLiteral("appointmentTime"),
     {Group::Empty, Group::Missing},
     QStringLiteral("shows 2025/12/09  周二  上午(\\n.*)?"),
     QStringLiteral("Without its time the visit shows its date and half day only")},
    {{QStringLiteral("PaymentViewController_ForABookedRecord")},
     QStringLiteral("100903"),
     QStringLiteral("appointmentTime"),
     {Group::Empty, Group::Missing},
     QStringLiteral("shows 2025/12/11  周四  上午(\\n.*)?"),
     QStringLiteral("Without its time the visit shows its date and half day only")},
    {{QStringLiteral("MyHealthViewController")},
     QStringLiteral("101520"),
     QStringLiteral("allergicHistoryList[].id"),
     {Group::AnotherId, Group::Empty, Group::Missing, Group::Numbers, Group::Words},
     QStringLiteral("shows 过敏源 : 青霉素类抗生素,鱼、虾等水产类食品(\\n.*)?"),
     QStringLiteral("A fault left: entries without a readable id are shown, though they cannot be changed by it")},
    {{QStringLiteral("MyHealthViewController")},
     QStringLiteral("101520"),
     QStringLiteral("pastHistoryList[].id"),
     {Group::AnotherId, Group::Empty, Group::Missing, Group::Numbers, Group::Words},
     QStringLiteral("shows 急性阑尾炎(\\n.*)?"),
     QStringLiteral("A fault left: entries without a readable id are shown, though they cannot be changed by it")},
    {{QStringLiteral("PhysicalExaminationOrdersViewController")},
     QStringLiteral("102407"),
     QStringLiteral("orderList[].orderStatus"),
     {Group::Empty, Group::Missing, Group::Numbers, Group::Words},
     QStringLiteral("shows :/images/stat\\-未知\\.svg(\\n.*)?"),
     QStringLiteral("An order without a readable state wears the 未知 stamp")},
    {{QStringLiteral("PhysicalExaminationOrdersDetailViewController_ForAnOrder")},
     QStringLiteral("102408"),
     QStringLiteral("order.cardId"),
     {Group::AnotherId},
     QStringLiteral("shows 1101011990030712300(\\n.*)?"),
     QStringLiteral("It shows the card number it was given")},
    {{QStringLiteral("HomeViewController"), QStringLiteral("RegionHomeViewController")},
     QStringLiteral("10010701"),
     QStringLiteral(""),
     {Group::Whole},
     QStringLiteral("shows no failure view for what is not known"),
     QStringLiteral("A fault left: a parameter table that says nothing is read as a table without parameters, so the "
                    "home goes on with the defaults")},
    {{QStringLiteral("HomeViewController"), QStringLiteral("RegionHomeViewController")},
     QStringLiteral("100108"),
     QStringLiteral(""),
     {Group::Whole},
     QStringLiteral("shows no failure view for what is not known"),
     QStringLiteral("A fault left: an update check that says nothing is read as no update")},
    {{QStringLiteral("MeBarViewController")},
     QStringLiteral("100203"),
     QStringLiteral(""),
     {Group::Whole},
     QStringLiteral("shows no failure view for what is not known"),
     QStringLiteral("A fault left: the me tab given an account that says nothing shows no failure view")},
    {{QStringLiteral("ShareViewController")},
     QStringLiteral("100225"),
     QStringLiteral(""),
     {Group::Whole},
     QStringLiteral("shows no failure view for what is not known"),
     QStringLiteral("A fault left: share texts that say nothing are read as none")},
    {{QStringLiteral("HomeViewController"), QStringLiteral("RegistrationNoteViewController"),
      QStringLiteral("RegistrationNoteViewController_ForADepartment"),
      QStringLiteral("RegistrationNoteViewController_ForAFavourite"),
      QStringLiteral("RegistrationNoteViewController_ForAnExpert")},
     QStringLiteral("100501"),
     QStringLiteral(""),
     {Group::Whole},
     QStringLiteral("shows no failure view for what is not known"),
     QStringLiteral("A fault left: the hospital's information that says nothing is read as a hospital without notes")},
    {{QStringLiteral("MyHealthViewController")},
     QStringLiteral("101520"),
     QStringLiteral(""),
     {Group::Whole},
     QStringLiteral("shows no failure view for what is not known"),
     QStringLiteral("A fault left: the health overview that says nothing is read as an overview without entries")},
    {{QStringLiteral("RegionHomeViewController")},
     QStringLiteral("300101"),
     QStringLiteral(""),
     {Group::Whole},
     QStringLiteral("shows no failure view for what is not known"),
     QStringLiteral("A fault left: the region's system information that says nothing is read as none")},
};

// Screens that ask no code of the service as they open, beside those that
// wait for a tap (QuietScreens), each with why: there is no answer to break.
const QHash<QString, QString> kAsksNoCode = {
    {QStringLiteral("ChinaBankWebViewController_ForACharge"),
     QStringLiteral("a pay desk's page: it asks its order's state only when the patient leaves it")},
    {QStringLiteral("ChinaBankWebViewController_ForACheckup"),
     QStringLiteral("a pay desk's page: it asks its order's state only when the patient leaves it")},
    {QStringLiteral("ChinaBankWebViewController_ForARegistration"),
     QStringLiteral("a pay desk's page: it asks its order's state only when the patient leaves it")},
    {QStringLiteral("PayDiagnosisViewController_ForASettlement"),
     QStringLiteral("a pay desk's page: it asks its charge's state only when the patient leaves it")},
    {QStringLiteral("HomeWebViewController_ForAWebTile"), QStringLiteral("a web page: it asks the service nothing")},
    {QStringLiteral("HomeWebViewController_ForTheDrugCatalogue"),
     QStringLiteral("a web page: it asks the service nothing")},
    {QStringLiteral("HospitalChecklistViewController"),
     QStringLiteral("the inpatient checklist's page: it asks the service nothing")},
    {QStringLiteral("NewsCenterViewController"), QStringLiteral("the news centre's page: it asks the service nothing")},
    {QStringLiteral("TriageViewController"), QStringLiteral("the triage page: it asks the service nothing")},
    {QStringLiteral("VolunteerClinicViewController"),
     QStringLiteral("the volunteer clinic's page: it asks the service nothing")},
};

// Words a screen shows where a value is not there: they claim none.
bool saysNoValue(const QString &word)
{
    static const QStringList words = {QStringLiteral("无"), QStringLiteral("未填"), QStringLiteral("未知"),
                                      QStringLiteral("--"), QStringLiteral("未选择")};
    return words.contains(word);
}

// Whether a word is a reference's word, or what is left of it with a part
// taken away at one end: a caption without its value ("可预约："), a range
// without one end ("08:30~"), a word without its number ("周").
bool isPartOfWord(const QString &word, const QString &shown)
{
    if (word == shown)
        return true;
    static const QString marks = QStringLiteral(":：~-");
    // A caption with a word that claims no value in place of its value ("来源:未知").
    for (const QString &none : {QStringLiteral("无"), QStringLiteral("未知"), QStringLiteral("未填")})
        if (word.endsWith(none) && word.size() > none.size() && marks.contains(word.at(word.size() - none.size() - 1))
            && shown.startsWith(word.chopped(none.size())))
            return true;
    if (word.size() >= shown.size())
        return false;
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    if (shown.startsWith(word))
        return !word.contains(digit) || marks.contains(word.back());
    if (shown.endsWith(word))
        return !word.contains(digit) || marks.contains(word.front());
    return false;
}

// Whether a text is a reference's text with words, or parts of them, taken
// out, and words that claim no value put in.
bool isPartOf(const QString &text, const QString &shown)
{
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    const QStringList shownWords = shown.split(u' ', Qt::SkipEmptyParts);
    qsizetype at = 0;
    for (const QString &word : words) {
        if (saysNoValue(word))
            continue;
        while (at < shownWords.size() && !isPartOfWord(word, shownWords.at(at)))
            ++at;
        if (at == shownWords.size())
            return false;
        ++at;
    }
    return true;
}

// Whether a text says a load failed, in the app's words.
bool saysTheFailure(const QString &text)
{
    return text.contains(LoadFailedView::defaultText()) || text.contains(RequestScope::unreadableAnswerText())
           || text.contains(RequestScope::transportFailureText()) || text.contains(PriceFailureBar::defaultText());
}

// What a person sees of the window after the screen's loads.
struct View
{
    QStringList texts;   // the content's texts in sight, sorted
    QStringList buttons; // the action buttons a finger reaches, sorted
    QStringList alerts;
    QStringList failures; // the failure views in sight
    QStringList toasts;   // what the toasts in sight say
    QStringList blank;    // parts that asked and show nothing
    QString top;

    bool sameAs(const View &other) const
    {
        return texts == other.texts && buttons == other.buttons && failures == other.failures && top == other.top
               && alerts == other.alerts;
    }
};

bool showsTheFailure(const QWidget *widget)
{
    return InSight::enclosingOrSelf<LoadFailedView>(widget) || InSight::enclosingOrSelf<PriceFailureBar>(widget)
           || InSight::enclosingOrSelf<Toast>(widget) || InSight::enclosingOrSelf<AlertView>(widget);
}

// The texts of what the screen shows: in sight, not said by a failure view,
// a toast or an alert, nor a list's empty state, nor covered by a failure view.
QStringList contentTexts(ScreenHarness &h, const FakeWebPages &pages)
{
    QList<const QWidget *> emptyViews;
    for (const TableView *table : h.window.findChildren<TableView *>())
        if (table->isEmptyStateShown() && table->emptyView())
            emptyViews << table->emptyView();
    QStringList out;
    for (QWidget *widget : h.window.findChildren<QWidget *>()) {
        if (!InSight::nothingHides(widget) || showsTheFailure(widget))
            continue;
        if (std::any_of(emptyViews.cbegin(), emptyViews.cend(),
                        [widget](const QWidget *view) { return view == widget || view->isAncestorOf(widget); }))
            continue;
        if (const auto *table = qobject_cast<const TableView *>(widget); table && table->isLoadFailedShown())
            continue;
        if (InSight::isShown(widget)) {
            const QWidget *at = h.window.childAt(widget->mapTo(&h.window, widget->rect().center()));
            if (at && InSight::enclosingOrSelf<LoadFailedView>(at))
                continue;
        }
        for (const QString &text : WidgetTexts::of(widget))
            if (!text.trimmed().isEmpty())
                out << text;
    }
    for (const FakeWebPage *page : pages.pages())
        if (!page->htmlLoads().isEmpty() && !page->htmlLoads().last().trimmed().isEmpty())
            out << page->htmlLoads().last();
    out.sort();
    return out;
}

QStringList failuresInSight(const QWidget *window)
{
    QStringList out;
    for (LoadFailedView *view : InSight::failureViews(window))
        out << QStringLiteral("failure view ") + view->parentWidget()->metaObject()->className();
    for (PriceFailureBar *bar : window->findChildren<PriceFailureBar *>())
        if (InSight::isShown(bar))
            out << QStringLiteral("price bar");
    out.sort();
    return out;
}

// The index of 重新加载 among the buttons of the alerts in sight, or -1.
int reloadOfAlerts()
{
    for (const AlertView *alert : AlertView::visibleAlerts())
        for (int i = 0; i < alert->numberOfButtons(); ++i)
            if (alert->buttonTitleAtIndex(i) == u"重新加载")
                return i;
    return -1;
}

// The 重新加载 a person taps: the screen's own failure view's (it lies over
// the rest), else a part's, else the price bar's 重新获取; in sight.
QAbstractButton *reloadInSight(ScreenHarness &h)
{
    QAbstractButton *reload = nullptr;
    const QList<LoadFailedView *> views = InSight::failureViews(&h.window);
    auto *base = qobject_cast<BaseViewController *>(h.topScreen());
    if (base && base->shownLoadFailedView())
        reload = base->shownLoadFailedView()->reloadButton();
    else if (!views.isEmpty())
        reload = views.first()->reloadButton();
    else
        for (PriceFailureBar *bar : h.window.findChildren<PriceFailureBar *>())
            if (InSight::isShown(bar))
                reload = bar->retryButton();
    return reload && InSight::isShown(reload) ? reload : nullptr;
}

void finishPageLoads(const FakeWebPages &pages)
{
    for (FakeWebPage *page : pages.pages())
        if (!page->loads().isEmpty())
            page->finishLoad();
}

using FieldCase = std::tuple<ReachableScreen, Build, Group>;

// A screen opened in a world of its own.
struct Opened
{
    std::unique_ptr<ScreenHarness> h = std::make_unique<ScreenHarness>();
    std::unique_ptr<FakeWebPages> pages = std::make_unique<FakeWebPages>();

    ~Opened()
    {
        pages.reset();
        h.reset();
    }

    void settle()
    {
        h->flush();
        finishPageLoads(*pages);
        h->flush();
    }

    View view() const
    {
        View out;
        out.texts = contentTexts(*h, *pages);
        // A button by its name, or its text where it has none; an alert's are the alert's.
        for (const QAbstractButton *button : InSight::actionButtonsReached(*h))
            if (!InSight::enclosingOrSelf<AlertView>(button))
                out.buttons << (button->objectName().isEmpty() ? button->text() : button->objectName());
        out.buttons.sort();
        out.alerts = ScreenHarness::alertsWithButtons();
        out.failures = failuresInSight(&h->window);
        out.toasts = h->toasts();
        if (reloadOfAlerts() >= 0)
            out.failures << QStringLiteral("an alert with 重新加载");
        ViewController *top = h->topScreen();
        out.blank = top ? InSight::blankParts(top) : QStringList();
        out.top = top ? QString::fromLatin1(top->metaObject()->className()) : QString();
        return out;
    }
};

std::unique_ptr<Opened> open(const ReachableScreen &screen, Build build,
                             std::function<QJsonValue(const FakeHttpClient::Request &)> answers)
{
    auto opened = std::make_unique<Opened>();
    EveryScreenFixture<FieldCase>::useBuild(build);
    ScreenHarness::signIn(QStringLiteral("880001"), QStringLiteral("张三"), QStringLiteral("110101199003071234"));
    ScreenHarness::chooseHospital();
    DemoService::storeParameterTable();
    opened->h->http.answerOthersWith(std::move(answers));
    ViewController *made = screen.make();
    if (!made)
        return nullptr;
    opened->h->showInStack(made);
    opened->settle();
    return opened;
}

// How many times each text is in the list.
QHash<QString, int> counted(const QStringList &texts)
{
    QHash<QString, int> out;
    for (const QString &text : texts)
        ++out[text];
    return out;
}

// What the first holds beyond the second, each once.
QStringList beyond(const QStringList &shown, const QStringList &reference)
{
    const QHash<QString, int> before = counted(reference);
    QStringList out;
    const QHash<QString, int> now = counted(shown);
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (it.value() > before.value(it.key()))
            out << it.key();
    out.sort();
    return out;
}

std::string joined(const QStringList &texts)
{
    QStringList shortened;
    for (const QString &text : texts)
        shortened << (text.size() > 80 ? text.left(80) + QStringLiteral("…") : text);
    return shortened.join(QStringLiteral(" / ")).toStdString();
}

class AnswerFieldTest : public EveryScreenFixture<FieldCase>
{
protected:
    // A text the case may show beyond the reference: one holding the broken
    // value, a reference text with the answer's values taken out (or the
    // field's replaced by the broken value), one saying there is nothing
    // ("暂无…") or that the load failed, or one a review lets it show.
    bool mayShow(const QString &text, const Case &c, const View &reference)
    {
        if (c.control)
            return false;
        QStringList broken;
        if (c.variant == Variant::AnotherId)
            broken = c.field.anotherId.values();
        else if (!wordOf(c.variant).isNull())
            broken << wordOf(c.variant).trimmed();
        for (const QString &word : broken)
            if (text.contains(word) || (text.contains(u'*') && word.contains(QString(text).remove(u'*'))))
                return true;
        if (text.contains(u"暂无") || text.startsWith(u"请选择") || saysTheFailure(text))
            return true;
        QStringList taken;
        if (isWhole(c.variant)) {
            taken = c.answerTexts;
        } else {
            for (const QJsonValue &value : c.field.values)
                if (!ServiceValue::text(value).isEmpty())
                    taken << ServiceValue::text(value);
        }
        const QString simplified = text.simplified();
        for (const QString &shown : reference.texts) {
            if (isPartOf(simplified, shown.simplified()))
                return true;
            // Each value, or every value of the field at once, replaced by the broken one.
            QString all = shown;
            for (const QString &original : taken) {
                if (!shown.contains(original))
                    continue;
                if (QString(shown).replace(original, broken.value(0)).simplified() == simplified)
                    return true;
                all.replace(original, broken.value(0));
            }
            if (all.simplified() == simplified)
                return true;
        }
        return false;
    }

    // A finding of the case fails it unless a review names it.
    void found(const Case &c, const std::string &what, const QString &finding)
    {
        const auto &[screen, build, group] = GetParam();
        const QString path = isWhole(c.variant) ? QString() : pathName(c.field.path);
        for (qsizetype i = 0; i < kReviewed.size(); ++i) {
            const Reviewed &entry = kReviewed.at(i);
            if (entry.screens.contains(screen.name) && entry.groups.contains(group) && entry.funcode == c.funcode
                && entry.path == path
                && QRegularExpression(QRegularExpression::anchoredPattern(entry.finding),
                                      QRegularExpression::DotMatchesEverythingOption)
                       .match(finding)
                       .hasMatch()) {
                m_reviewsUsed.insert(i);
                return;
            }
        }
        ADD_FAILURE() << what << ": " << finding.toStdString();
    }

    QSet<qsizetype> m_reviewsUsed;
};

// The codes asked, each once, in the order first asked.
QStringList codesAsked(const QList<FakeHttpClient::Request> &requests)
{
    QStringList out;
    for (const FakeHttpClient::Request &request : requests)
        if (!out.contains(request.funcode))
            out << request.funcode;
    return out;
}

// Keys a person presses through the window press nothing: no write a person
// presses goes, no question comes and the person stays where they were.
QStringList keysPressNothing(Opened &opened, const QString &when)
{
    ScreenHarness &h = *opened.h;
    const QPointer<ViewController> top = h.topScreen();
    const qsizetype before = h.http.requests().size();
    const QStringList alerts = ScreenHarness::alertsWithButtons();
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        ScreenHarness::pressKeyThroughWindow(&h.window, key);
        opened.settle();
    }
    QStringList out;
    for (const FakeHttpClient::Request &request : h.http.requests().mid(before))
        if (DemoTruth::changesTheDemo(request))
            out << QStringLiteral("keys: %1, Space and Return send %2").arg(when, request.funcode);
    if (h.topScreen() != top.data())
        out << QStringLiteral("keys: %1, Space and Return leave the screen").arg(when);
    if (ScreenHarness::alertsWithButtons() != alerts)
        out << QStringLiteral("keys: %1, Space and Return ask something").arg(when);
    return out;
}

TEST_P(AnswerFieldTest, EachFieldBrokenShowsNothingTheAnswerDidNotGive)
{
    const auto &[screen, build, group] = GetParam();
    const std::string name = screen.name.toStdString();
    QElapsedTimer timer;
    timer.start();

    // The reference: the demo's answers.
    QList<FakeHttpClient::Request> asked;
    View reference;
    qint64 answeredAt = 0;
    {
        const std::unique_ptr<Opened> opened = open(screen, build, DemoService::answer);
        ASSERT_TRUE(opened) << name << " does not open";
        asked = opened->h->http.requests();
        reference = opened->view();
        answeredAt = Clock::nowMSecs();
    }
    const QStringList codes = codesAsked(asked);
    QHash<QString, QJsonValue> demoData;
    for (const FakeHttpClient::Request &request : asked)
        if (!demoData.contains(request.funcode))
            demoData.insert(request.funcode, DemoService::answer(request).toObject().value(QStringLiteral("data")));
    if (qEnvironmentVariableIsSet("PC_ANSWER_FIELD_TIMES"))
        std::cout << name << " REFERENCE " << joined(reference.texts) << "\n";
    const bool reviewedQuiet = QuietScreens::untilTapped().contains(screen.name) || kAsksNoCode.contains(screen.name);
    if (codes.isEmpty()) {
        EXPECT_TRUE(reviewedQuiet) << name << " asks nothing as it opens and is not reviewed to";
        return;
    }
    EXPECT_FALSE(reviewedQuiet) << name << " is reviewed to ask nothing, but asks " << codes.join(u',').toStdString();
    EXPECT_EQ(reference.blank, QStringList()) << name << " leaves parts blank with the demo's answers";

    // The cases: every field of every code's answers, or every code whole,
    // read from the demo's answers on the clock the screen was answered on:
    // a dated value (a report's id of the day before) is then the one the
    // screen was given, and the one broken.
    Clock::setFixedMSecs(answeredAt);
    QList<Case> cases;
    const QList<Variant> variants = variantsOf(group);
    for (const QString &funcode : codes) {
        if (group == Group::Whole) {
            QStringList texts;
            for (const FakeHttpClient::Request &request : asked)
                if (request.funcode == funcode)
                    scalarTexts(DemoService::answer(request).toObject().value(QStringLiteral("data")), texts);
            texts.removeDuplicates();
            std::sort(texts.begin(), texts.end(),
                      [](const QString &a, const QString &b) { return a.size() > b.size(); });
            for (const Variant variant : variants)
                cases << Case{funcode, {}, variant, false, texts};
            continue;
        }
        QMap<QString, Field> fields;
        for (const FakeHttpClient::Request &request : asked)
            if (request.funcode == funcode)
                collect(DemoService::answer(request).toObject().value(QStringLiteral("data")), {}, fields);
        for (Field field : fields) {
            field.kind = kindOf(field.values);
            field.namesARecord = namesARecord(field.path.last(), funcode);
            if (field.namesARecord)
                field.anotherId = anotherIds(field, funcode);
            const QList<Variant> broken = variantsOf(field);
            bool any = false;
            for (const Variant variant : variants)
                if (broken.contains(variant)) {
                    if (!any && needsControl(field))
                        cases << Case{funcode, field, variant, true, {}};
                    any = true;
                    cases << Case{funcode, field, variant, false, {}};
                }
        }
    }
    Clock::useSystem();

    bool controlMatters = false;
    for (const Case &c : cases) {
        const std::string what = name + " answered " + c.name();
        SCOPED_TRACE(what);
        const std::unique_ptr<Opened> opened =
            open(screen, build, [c](const FakeHttpClient::Request &request) { return brokenAnswer(request, c); });
        ASSERT_TRUE(opened);
        const View seen = opened->view();
        if (c.control) {
            controlMatters = !seen.sameAs(reference);
            continue;
        }
        for (const QString &part : seen.blank)
            found(c, what, QStringLiteral("leaves %1 blank").arg(part));
        for (const QString &button : beyond(seen.buttons, reference.buttons))
            found(c, what, QStringLiteral("offers ") + button);
        for (const QString &text : beyond(seen.texts, reference.texts))
            if (!mayShow(text, c, reference))
                found(c, what, QStringLiteral("shows ") + text);
        for (const QString &alert : beyond(seen.alerts, reference.alerts))
            if (!mayShow(alert.section(u'|', 1, 1), c, reference))
                found(c, what, QStringLiteral("says ") + alert);
        const bool failed = !seen.failures.isEmpty() && reference.failures.isEmpty();
        // A record answered without its id, with another's, or not at all,
        // is not the record asked.
        const QString recordArgument = ServiceCodes::recordArgument(c.funcode);
        const bool notTheRecord =
            !recordArgument.isNull() && (isWhole(c.variant) || c.field.path == QStringList{recordArgument});
        if (notTheRecord && !failed)
            found(c, what, QStringLiteral("shows no failure view"));
        // A whole answer that says nothing of what was asked is not known:
        // said so (its failure view, or an alert or toast where the part
        // keeps what it showed), never drawn as none, not rated or nothing to do.
        else if (isWhole(c.variant) && !failed && !saysAsMuchAs(c.variant, demoData.value(c.funcode))
                 && beyond(seen.alerts, reference.alerts).isEmpty() && beyond(seen.toasts, reference.toasts).isEmpty())
            found(c, what, QStringLiteral("shows no failure view for what is not known"));
        // What the demo's 0 shows: the broken value is read as it.
        if (controlMatters && !c.field.path.isEmpty() && needsControl(c.field) && seen.sameAs(reference))
            found(c, what, QStringLiteral("reads it as the demo's value"));
        if (!failed)
            continue;

        // Its failure view: keys press nothing, one 重新加载 brings the reference.
        for (const QString &finding : keysPressNothing(*opened, QStringLiteral("with its failure view")))
            found(c, what, finding);
        ScreenHarness &h = *opened->h;
        h.http.answerOthersWith(DemoService::answer);
        const int alertsReload = reloadOfAlerts();
        if (alertsReload >= 0) {
            ScreenHarness::closeAlerts(alertsReload);
        } else {
            ScreenHarness::closeAlerts();
            QAbstractButton *reload = reloadInSight(h);
            if (!reload) {
                found(c, what, QStringLiteral("has no 重新加载"));
                continue;
            }
            ScreenHarness::tapInWindow(reload);
        }
        opened->settle();
        const View again = opened->view();
        if (!again.failures.isEmpty())
            found(c, what, QStringLiteral("after 重新加载: still shows ") + again.failures.join(u','));
        const QStringList missed = beyond(reference.texts, again.texts);
        if (!missed.isEmpty())
            found(c, what, QStringLiteral("after 重新加载: misses ") + QString::fromStdString(joined(missed)));
        const QStringList more = beyond(again.texts, reference.texts);
        if (!more.isEmpty())
            found(c, what, QStringLiteral("after 重新加载: shows ") + QString::fromStdString(joined(more)));
        if (again.buttons != reference.buttons)
            found(c, what, QStringLiteral("after 重新加载: offers ") + again.buttons.join(u','));
        for (const QString &finding : keysPressNothing(*opened, QStringLiteral("after 重新加载")))
            found(c, what, finding);
    }
    if (qEnvironmentVariableIsSet("PC_ANSWER_FIELD_TIMES"))
        std::cout << name << " " << cases.size() << " cases " << timer.elapsed() << " ms\n";

    // A review whose difference did not happen is no longer true.
    for (qsizetype i = 0; i < kReviewed.size(); ++i) {
        const Reviewed &entry = kReviewed.at(i);
        if (entry.screens.contains(screen.name) && entry.groups.contains(group)) {
            EXPECT_TRUE(m_reviewsUsed.contains(i))
                << name << " is reviewed to find \"" << entry.finding.toStdString() << "\" with "
                << entry.funcode.toStdString() << " " << entry.path.toStdString() << " broken ("
                << entry.why.toStdString() << "), but does not";
        }
    }
}

// Every reviewed screen is one the tests open.
TEST(AnswerFieldReviewTest, EveryReviewedScreenIsOnTheList)
{
    QSet<QString> listed;
    for (const ReachableScreen &screen : ReachableScreen::all())
        listed << screen.name << screen.className();
    for (const Reviewed &entry : kReviewed)
        for (const QString &screen : entry.screens)
            EXPECT_TRUE(listed.contains(screen)) << screen.toStdString() << " is reviewed but no test opens it";
    for (auto it = kAsksNoCode.cbegin(); it != kAsksNoCode.cend(); ++it)
        EXPECT_TRUE(listed.contains(it.key())) << it.key().toStdString() << " is reviewed but no test opens it";
}

std::string caseName(const ::testing::TestParamInfo<FieldCase> &info)
{
    return EveryScreenFixture<FieldCase>::caseName(info);
}

// Every reachable screen in a build, its answers broken so.
auto everyScreenIn(Build build, Group group)
{
    return ::testing::Combine(::testing::ValuesIn(ReachableScreen::all()), ::testing::Values(build),
                              ::testing::Values(group));
}

// One suite per build and group of variants, so each runs in a process of its own.
INSTANTIATE_TEST_SUITE_P(WholeRegion, AnswerFieldTest, everyScreenIn(Build::Region, Group::Whole), caseName);
INSTANTIATE_TEST_SUITE_P(WholeSingle, AnswerFieldTest, everyScreenIn(Build::SingleHospital, Group::Whole), caseName);
INSTANTIATE_TEST_SUITE_P(MissingRegion, AnswerFieldTest, everyScreenIn(Build::Region, Group::Missing), caseName);
INSTANTIATE_TEST_SUITE_P(MissingSingle, AnswerFieldTest, everyScreenIn(Build::SingleHospital, Group::Missing),
                         caseName);
INSTANTIATE_TEST_SUITE_P(EmptyRegion, AnswerFieldTest, everyScreenIn(Build::Region, Group::Empty), caseName);
INSTANTIATE_TEST_SUITE_P(EmptySingle, AnswerFieldTest, everyScreenIn(Build::SingleHospital, Group::Empty), caseName);
INSTANTIATE_TEST_SUITE_P(WordsRegion, AnswerFieldTest, everyScreenIn(Build::Region, Group::Words), caseName);
INSTANTIATE_TEST_SUITE_P(WordsSingle, AnswerFieldTest, everyScreenIn(Build::SingleHospital, Group::Words), caseName);
INSTANTIATE_TEST_SUITE_P(NumbersRegion, AnswerFieldTest, everyScreenIn(Build::Region, Group::Numbers), caseName);
INSTANTIATE_TEST_SUITE_P(NumbersSingle, AnswerFieldTest, everyScreenIn(Build::SingleHospital, Group::Numbers),
                         caseName);
INSTANTIATE_TEST_SUITE_P(AnotherIdRegion, AnswerFieldTest, everyScreenIn(Build::Region, Group::AnotherId), caseName);
INSTANTIATE_TEST_SUITE_P(AnotherIdSingle, AnswerFieldTest, everyScreenIn(Build::SingleHospital, Group::AnotherId),
                         caseName);

} // namespace
} // namespace EveryAnswerField
