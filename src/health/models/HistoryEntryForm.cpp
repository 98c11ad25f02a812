/*
 * Holds the history editor's fixed data and rules: the allergen table grouped by kind, the chronic
 * kinds whose position gives their code, the labels and placeholders per FromTag, and the title
 * per FromTag and EditTag. missing() checks the filled values against those placeholders before
 * saving. request() turns the values, plus the entry being edited, into a funcode and its
 * arguments. recordedDay() reads an entry's date in several layouts.
 */
#include "health/models/HistoryEntryForm.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

const QList<HistoryEntryForm::AllergenKind> &HistoryEntryForm::allergens()
{
    // The table is built once on the first call and returned by reference. Codes are dotted per
    // kind, and the last two kinds each hold a single allergen named like the kind.
    static const QList<AllergenKind> table{
        {QStringLiteral("药物"),
         {{QStringLiteral("1.1"), QStringLiteral("青霉素类抗生素")},
          {QStringLiteral("1.2"), QStringLiteral("磺胺类抗生素")},
          {QStringLiteral("1.3"), QStringLiteral("头孢类抗生素")},
          {QStringLiteral("1.4"), QStringLiteral("含碘药品")},
          {QStringLiteral("1.5"), QStringLiteral("镇定麻醉剂")},
          {QStringLiteral("1.6"), QStringLiteral("其他药物过敏原")}}},
        {QStringLiteral("食物"),
         {{QStringLiteral("2.1"), QStringLiteral("猪肉")},
          // The one row whose code is not given: it takes its place in the sequence.
          {QStringLiteral("2.2"), QStringLiteral("羊肉")},
          {QStringLiteral("2.3"), QStringLiteral("牛肉")},
          {QStringLiteral("2.4"), QStringLiteral("牛奶")},
          {QStringLiteral("2.5"), QStringLiteral("蛋及蛋制品")},
          {QStringLiteral("2.6"), QStringLiteral("鸡、鸭等禽类食品")},
          {QStringLiteral("2.7"), QStringLiteral("鱼、虾等水产类食品")},
          {QStringLiteral("2.8"), QStringLiteral("水果包括带壳的果仁")},
          {QStringLiteral("2.9"), QStringLiteral("其他食物过敏原")}}},
        {QStringLiteral("环境"),
         {{QStringLiteral("3.1"), QStringLiteral("植物花粉")},
          {QStringLiteral("3.2"), QStringLiteral("动物毛发")},
          {QStringLiteral("3.3"), QStringLiteral("空气粉尘")},
          {QStringLiteral("3.4"), QStringLiteral("其他环境过敏原")}}},
        {QStringLiteral("混合过敏原"), {{QStringLiteral("4"), QStringLiteral("混合过敏原")}}},
        {QStringLiteral("其他过敏原"), {{QStringLiteral("5"), QStringLiteral("其他过敏原")}}},
    };
    return table;
}

QStringList HistoryEntryForm::chronicKinds()
{
    return {QStringLiteral("糖尿病"), QStringLiteral("高血压"), QStringLiteral("高血脂"), QStringLiteral("精神分裂症")};
}

std::optional<QString> HistoryEntryForm::chronicCode(const QString &name)
{
    // The code is the 1-based position: "高血压" is index 1, so its code is "2".
    const int index = int(chronicKinds().indexOf(name));
    if (index < 0)
        return std::nullopt;
    return QString::number(index + 1);
}

HistoryEntryForm::Texts HistoryEntryForm::texts(FromTag fromTag)
{
    switch (fromTag) {
    case FromTag::Allergy:
        return {QStringLiteral("过敏时间"), QStringLiteral("过敏源"), QStringLiteral("症状描述"),
                QStringLiteral("请选择过敏源"), QStringLiteral("请输入过敏症状")};
    case FromTag::Past:
        return {QStringLiteral("确诊时间"), QStringLiteral("病症名称"), QStringLiteral("主要治疗"),
                QStringLiteral("请输入病症名称"), QStringLiteral("请输入主要治疗内容")};
    case FromTag::Chronic:
        // Chronic falls through to the shared return below, which also answers any value outside
        // the enum.
        break;
    }
    return {QStringLiteral("确诊时间"), QStringLiteral("慢病类型"), QStringLiteral("慢病描述"),
            QStringLiteral("请选择慢病类型"), QStringLiteral("请输入慢性病描述")};
}

QString HistoryEntryForm::title(FromTag fromTag, EditTag editTag)
{
    const QString kind = fromTag == FromTag::Allergy ? QStringLiteral("过敏史")
                         : fromTag == FromTag::Past  ? QStringLiteral("既往史")
                                                     : QStringLiteral("慢病史");
    // Adding to one chronic disease has its own title. Every other pair is 修改 or 添加 followed by
    // the kind's name, so EditInDisease on a chronic entry reads 修改慢病史.
    if (fromTag == FromTag::Chronic && editTag == EditTag::AddToDisease)
        return QStringLiteral("添加慢病描述");
    return (isEdit(editTag) ? QStringLiteral("修改") : QStringLiteral("添加")) + kind;
}

HistoryList::Kind HistoryEntryForm::kind(FromTag fromTag)
{
    switch (fromTag) {
    case FromTag::Allergy:
        return HistoryList::Kind::Allergy;
    case FromTag::Past:
        return HistoryList::Kind::Past;
    case FromTag::Chronic:
        break;
    }
    return HistoryList::Kind::Chronic;
}

std::optional<QDate> HistoryEntryForm::recordedDay(const QString &date)
{
    const QString text = date.trimmed();
    // The patterns are static, so each compiles once. This one takes a 4-digit year and a 1–2
    // digit month and day, split by -, /, . or 年/月. It ignores what follows the day unless that is
    // another digit, so "2021/11/02 08:00:00" gives 2021-11-02.
    static const QRegularExpression separated(
        QStringLiteral("^([0-9]{4})\\s*[-/.年]\\s*([0-9]{1,2})\\s*[-/.月]\\s*([0-9]{1,2})(?![0-9])"));
    // Eight digits, optionally followed by six more, and nothing else: "20211102083000" gives
    // 2021-11-02.
    static const QRegularExpression compact(QStringLiteral("^([0-9]{4})([0-9]{2})([0-9]{2})(?:[0-9]{6})?$"));
    // Exactly 13 digits are taken as milliseconds since the epoch.
    static const QRegularExpression msecs(QStringLiteral("^[0-9]{13}$"));
    QRegularExpressionMatch match = separated.match(text);
    if (!match.hasMatch())
        match = compact.match(text);
    QDate day;
    if (match.hasMatch())
        day = QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    else if (msecs.match(text).hasMatch())
        day = QDateTime::fromMSecsSinceEpoch(text.toLongLong(), QTimeZone(QByteArrayLiteral("Asia/Shanghai"))).date();
    return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
}

QString HistoryEntryForm::missing(FromTag fromTag, const Values &values)
{
    const Texts t = texts(fromTag);
    if (values.name.isEmpty())
        return t.namePlaceholder;
    // The placeholder text itself counts as empty, so a description that still reads like the hint
    // is refused.
    if (values.description.isEmpty() || values.description == t.descriptionPlaceholder)
        return t.descriptionPlaceholder;
    return QString();
}

HistoryEntryForm::Request HistoryEntryForm::request(FromTag fromTag, EditTag editTag, const QString &psnId,
                                                    const Values &values, const HistoryEntry &entry)
{
    const bool edit = isEdit(editTag);
    Request out;
    // Every request carries psnId and recordSource "2"; only edits add the entry's id, in the form
    // it was received.
    out.args = {{QStringLiteral("psnId"), psnId}, {QStringLiteral("recordSource"), QStringLiteral("2")}};
    if (edit)
        out.args.insert(QStringLiteral("id"), entry.id);
    // A kept name keeps the entry's own code (none when it has none).
    const bool nameKept = edit && values.name == HistoryList::nameText(entry, kind(fromTag));
    const std::optional<QString> entryCode = HistoryList::code(entry, kind(fromTag));
    std::optional<QString> code;
    switch (fromTag) {
    case FromTag::Allergy:
        out.funcode = edit ? QStringLiteral("101503") : QStringLiteral("101502");
        out.args.insert(QStringLiteral("recordTime"), values.date);
        // An allergy whose name changed always sends the picker's chosenCode, whatever it holds.
        code = nameKept ? entryCode : std::optional<QString>(values.chosenCode);
        if (code)
            out.args.insert(QStringLiteral("anaphylactogenCode"), *code);
        out.args.insert(QStringLiteral("anaphylactogenName"), values.name);
        out.args.insert(QStringLiteral("symptom"), values.description);
        break;
    case FromTag::Past:
        out.funcode = edit ? QStringLiteral("101507") : QStringLiteral("101506");
        out.args.insert(QStringLiteral("diagnosesDate"), values.date);
        // A new or renamed past illness has no code table to draw on, yet its diseaseCode key is
        // still sent.
        code = nameKept ? entryCode : std::optional<QString>(QStringLiteral(""));
        if (code)
            out.args.insert(QStringLiteral("diseaseCode"), *code);
        out.args.insert(QStringLiteral("diseaseName"), values.name);
        out.args.insert(QStringLiteral("treatment"), values.description);
        // Only adds of past illnesses carry canAlter and set systemCodeBeside; edits of them and
        // requests of other kinds leave both out.
        if (!edit) {
            out.args.insert(QStringLiteral("canAlter"), QStringLiteral("T"));
            out.systemCodeBeside = true;
        }
        break;
    case FromTag::Chronic:
        out.funcode = edit ? QStringLiteral("101511") : QStringLiteral("101510");
        out.args.insert(QStringLiteral("recordTime"), values.date);
        // A chronic name outside the four kinds yields no code, and then diseaseCode is left out
        // of the request.
        code = nameKept ? entryCode : chronicCode(values.name);
        if (code)
            out.args.insert(QStringLiteral("diseaseCode"), *code);
        out.args.insert(QStringLiteral("diseaseName"), values.name);
        out.args.insert(QStringLiteral("description"), values.description);
        break;
    }
    return out;
}
