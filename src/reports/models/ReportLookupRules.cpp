/*
 * Turns hospital parameters into the lookup form's settings, formats and reads day texts, checks a
 * filled-in form and builds its query. settings() comes first, since firstProblem and query both
 * read its time, card and report-number flags. The day readers go by fixed character positions, so
 * they expect the layout dayText writes.
 */
#include "reports/models/ReportLookupRules.h"

#include "platform/json/IntegerValue.h"

#include <QStringList>

namespace {

// Only the exact text "0" turns a flag on. Null, empty or "1" leave it off.
bool isOn(const QString &value)
{
    return value == QLatin1String("0");
}

} // namespace

ReportLookupRules::Settings ReportLookupRules::settings(const Parameter &parameter)
{
    Settings s;
    const QString tips = parameter(QStringLiteral("HOS_CARD_TITLE_TIPS"));
    // A null text (a row without value) collapses the band. An empty text (no row) keeps the band,
    // showing nothing.
    s.tipsCollapsed = tips.isNull();
    s.tips = tips.isNull() ? QString(QLatin1String("")) : tips;

    const int days = int(IntegerValue::of(parameter(QStringLiteral("HOS_CARD_DAYS_NUM"))));
    s.daysNumber = days;
    s.autoSetTimeTravel = days != 0;
    // Without HOS_CARD_DAYS_NUM, or with 0, the end is not tied to the start and the span falls
    // back to 29. For example, 7 gives timeTravelDay 7 and autoSetTimeTravel true.
    s.timeTravelDay = days != 0 ? days : 29;

    s.showTime = isOn(parameter(QStringLiteral("HOS_CARD_DATE_SHOW")));
    s.nameEditable = isOn(parameter(QStringLiteral("HOS_CARD_NAME_EDIT")));
    s.fillIdNumber = isOn(parameter(QStringLiteral("HOS_CARD_IDCARD_SHOW")));
    s.idNumberEditable = isOn(parameter(QStringLiteral("HOS_CARD_IDCARD_EDIT")));
    s.showCardNumber = isOn(parameter(QStringLiteral("HOS_CARD_CARD_SHOW")));
    s.cardName = parameter(QStringLiteral("REPORT_CARD_NAME"));
    s.cardPlaceholder = cardPlaceholder(parameter(QStringLiteral("HOS_CHECK_CARD_TYPE")));
    s.showReportNumber = isOn(parameter(QStringLiteral("HOS_CARD_CHECKNUM_SHOW")));
    s.confirmation = parameter(QStringLiteral("HOS_CARD_TIPS_SHOW"));
    s.labOnly = IntegerValue::of(parameter(QStringLiteral("IF_SHOW_EXAMING"))) == 1;
    return s;
}

QString ReportLookupRules::cardPlaceholder(const QString &cardTypes)
{
    static const char *const kNames[] = {"就诊卡号", "健康卡号", "病历ID号", "门诊卡号", "引导单号",
                                         "医保卡号", "银行卡号", "",         "合同号"};
    QStringList names;
    for (int digit = 1; digit <= 9; ++digit) {
        // Each digit 1-9 found anywhere in the text adds its name once, in digit order, and 8 is
        // skipped. "31" gives "扫一扫或输入就诊卡号/病历ID号", and text without such digits gives the prefix
        // alone.
        if (cardTypes.contains(QChar(u'0' + digit)) && digit != 8)
            names << QString::fromUtf8(kNames[digit - 1]);
    }
    return QStringLiteral("扫一扫或输入%1").arg(names.join(u'/'));
}

QString ReportLookupRules::dayText(const QDate &day)
{
    return QStringLiteral("%1年%2月%3日")
        .arg(day.year(), 4, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

QString ReportLookupRules::slashed(const QString &dayText)
{
    return dayText.mid(0, 4) + u'/' + dayText.mid(5, 2) + u'/' + dayText.mid(8, 2);
}

int ReportLookupRules::dayNumber(const QString &dayText)
{
    // The separators at positions 4 and 7 are skipped, not checked. "2016年05月12日" gives 20160512,
    // so comparing the numbers orders the days.
    return (dayText.mid(0, 4) + dayText.mid(5, 2) + dayText.mid(8, 2)).toInt();
}

QDate ReportLookupRules::dayFromText(const QString &dayText)
{
    return QDate(dayText.mid(0, 4).toInt(), dayText.mid(5, 2).toInt(), dayText.mid(8, 2).toInt());
}

QDate ReportLookupRules::latestDay(bool startPicker, int daysNumber, const QDate &today)
{
    if (!startPicker)
        return today;
    // With N = 7 the start picker stops 6 days back, so a range ending today spans 7 days.
    return today.addDays(daysNumber != 0 ? -(daysNumber - 1) : -29);
}

ReportLookupRules::Problem ReportLookupRules::firstProblem(const Settings &settings, const Input &input)
{
    const QString confirm = QStringLiteral("确认");
    if (!input.hospitalChosen)
        return {QStringLiteral("请选择医院"), confirm};
    if (settings.showTime && input.startDay.isEmpty())
        return {QStringLiteral("请设置查询开始日期"), confirm};
    if (settings.showTime && input.endDay.isEmpty())
        return {QStringLiteral("请设置查询结束日期"), confirm};
    // This check runs even with showTime off; two empty days both read as 0 and pass.
    if (dayNumber(input.startDay) > dayNumber(input.endDay))
        return {QStringLiteral("您选择的开始日期大于结束日期，请重新选择!"), QStringLiteral("确定")};
    if (settings.showCardNumber && input.cardNumber.isEmpty())
        return {QStringLiteral("请输入%1").arg(settings.cardName), confirm};
    if (settings.showReportNumber && input.reportNumber.isEmpty())
        return {QStringLiteral("请输入报告单号"), confirm};
    return {};
}

ReportLookupRules::Query ReportLookupRules::query(const Settings &settings, const Input &input)
{
    Query q;
    q.startDate = settings.showTime ? slashed(input.startDay) : QString(QLatin1String(""));
    q.endDate = settings.showTime ? slashed(input.endDay) : QString(QLatin1String(""));
    q.barCode = settings.cardNumberIsBarCode() ? input.cardNumber : input.reportNumber;
    return q;
}
