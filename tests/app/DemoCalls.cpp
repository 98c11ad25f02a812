/*
 * Holds recorded request arguments for each function code and parses them once, on first use, into
 * a map from code to a list of JSON objects. of() returns the calls of one code, and codes() lists
 * every code that has at least one call. A code with several entries keeps them in table order. A
 * code with no entry gives an empty list, never an error.
 */
#include "app/DemoCalls.h"

#include <QJsonDocument>
#include <QMap>

namespace {

// One recorded request: the function code it goes to and the argument object it carries.
struct Call
{
    // A u"" literal is null-terminated, which QString::fromUtf16 relies on when it is given no
    // length.
    const char16_t *funcode;
    // The text is parsed by QJsonDocument::fromJson. Text that is not a JSON object yields an
    // empty QJsonObject rather than a failure. Unquoted values, such as an id of 302, come out as
    // JSON numbers, not strings.
    const char *args; // JSON, as the screen sends them
};

// As recorded from the screens, but where a form's test input is one the
// demo refuses (a phone already taken, a password that is not the demo
// person's): then what a person who may do it types. The token request
// carries the test configuration's system code and password.
const Call
    kCalls[] =
        {
            // The app and the service client
            {u"100102", R"({"authCode":"5830264","password":"M0NBNTBDQTlGODI2ODU0MEIyQjgyMDlBQzFCQjIwQUE="})"},
            {u"100104", R"({"syscode":"5830264","apkName":"1.0","phoneType":"2","version":"20251206"})"},
            {u"10010701", R"({})"},
            {u"100108", R"({"code":"GLPT"})"},

            // Accounts and cards
            {u"100103", R"({"code":"CARD_TYPE"})"},
            {u"100201",
             R"({"fromProduct":"1","password":"4BCD7FCEAC7C8AC2CA6C5BFE8EFD3E3D","phone":"13700000001","user":"13700000001","userType":"1","verifyCode":"F59BD65F7EDAFB087A81D4DCA06C4910"})"},
            {u"10020101", R"({"idCard":"110101198806061236"})"},
            {u"10020102",
             R"({"consentCode":"CONSENT-2026","consentVersion":"1.0","fromProduct":"1","idCard":"110101198806061236","invitationCode":"","name":"王五","password":"4BCD7FCEAC7C8AC2CA6C5BFE8EFD3E3D","phone":"13700000002","registerProtocol":"1","user":"110101198806061236","userType":"1","verifyCode":"F59BD65F7EDAFB087A81D4DCA06C4910","zctjr":""})"},
            {u"100202", R"({"fromProduct":"1","phone":"13700000002","user":"110101198806061236","userType":"1"})"},
            {u"100203", R"({"psnId":"880001"})"},
            {u"100204", R"({"idCard":"110101199003071234","name":"张三","psnId":"880001","userType":"1"})"},
            {u"100205", R"({"fileName":"880001HeadImg","img":"/9j/4AAQSkZJRgABAQ==","psnId":"880001"})"},
            {u"100206",
             R"({"appImei":"D0D00CE4A09342D2936AA9A0552099B7","cardNumber":"000123456789","cardType":"1","defaultFlag":"0","hosId":"1001","psnId":"880001"})"},
            {u"10020601",
             R"({"appImei":"","cardNumber":"000123456789","cardType":"1","cardTypeName":"诊疗卡","defaultFlag":"1","hosId":"1001","hosName":"示范市第一人民医院","id":"5001","psnId":"880001"})"},
            {u"100207", R"({"psnId":"880001"})"},
            {u"10020701", R"({})"},
            {u"100208", R"({"id":"5001","psnId":"880001"})"},
            {u"100211", R"({"phone":"13800138000","psnId":"880001"})"},
            {u"100212",
             R"({"newPassword":"4BCD7FCEAC7C8AC2CA6C5BFE8EFD3E3D","oldPassword":"F59BD65F7EDAFB087A81D4DCA06C4910","psnId":"880001"})"},
            {u"100213",
             R"({"newPassword":"4BCD7FCEAC7C8AC2CA6C5BFE8EFD3E3D","user":"13800138000","userType":"1","verifyCode":"F59BD65F7EDAFB087A81D4DCA06C4910"})"},
            {u"10021301", R"({"phone":"13800138000","user":"110101199003071234","userType":"1"})"},
            {u"100216", R"({"psnId":"880001"})"},
            {u"100217", R"({"idCard":"110101198806061236","name":"张三","phone":"13800138000","psnId":"880001"})"},
            {u"10021701",
             R"({"cardNumber":"000987654321","cardType":"1","idCard":"110101196505054321","name":"张建国","patienId":"7001","phone":"13700137000","psnId":"880001"})"},
            {u"100218", R"({"patienId":"7001","psnId":"880001"})"},
            {u"10021901", R"({})"},
            {u"100220", R"({"phone":"13800138000","psnId":"880001","userType":"1"})"},
            {u"100221",
             R"({"password":"F59BD65F7EDAFB087A81D4DCA06C4910","phone":"13700000003","psnId":"880001","userType":"1","verifyCode":"F59BD65F7EDAFB087A81D4DCA06C4910"})"},
            {u"100222", R"({"codeType":"2","phone":"13800138000","verifyCode":"F59BD65F7EDAFB087A81D4DCA06C4910"})"},
            {u"100223",
             R"({"appImei":"66C870F33BD4437F86618E6CC8636A06","cardNumber":"000123456789","cardType":"1","psnId":"880001","telNumber":"13800138000"})"},
            {u"100224",
             R"({"appImei":"D0D00CE4A09342D2936AA9A0552099B7","cardNumber":"000123456789","cardType":"1","psnId":"880001","telNumber":"","verifyCode":"123456"})"},
            {u"100225", R"({"shareSource":"5"})"},
            {u"100228", R"({"psnId":"880001"})"},
            {u"100229",
             R"({"appName":"掌上医院","consentCode":"CONSENT-2026","consentVersion":"1.0","psnId":"880001","signDate":"2025/12/06 05:46:40","signLocation":"1"})"},
            {u"10022901",
             R"({"appName":"掌上医院","consentCode":"","consentType":"2","consentVersion":"","psnId":"880001","signDate":"2025/12/06 05:46:40","signLocation":"1"})"},
            {u"100301",
             R"({"clientId":"","password":"F59BD65F7EDAFB087A81D4DCA06C4910","source":"1","user":"13800138000","userType":"1"})"},

            // Hospitals and their information
            {u"100401", R"({"hosId":"","typeId":"59"})"},
            {u"100402", R"({"hosId":"1001","titleId":"1001"})"},
            {u"100403", R"({"hosId":"","typeId":"61"})"},
            {u"100404", R"({"typeFlag":"0"})"},
            {u"10040401", R"({"hosId":"1001","psnId":"880001","typeFlag":"11"})"},
            {u"100501", R"({"hosId":"1001","mapType":"1"})"},
            {u"100502", R"({"hosId":"1001"})"},
            {u"101201", R"({"hosId":"1001"})"},
            {u"300101", R"({})"},
            {u"300105", R"({"divisionCode":"","orderStr":"","page":"1","pageSize":"1000","searchStr":""})"},
            {u"300106", R"({"hosId":"","mode":"1"})"},
            {u"300107", R"({"gbDeptId":"1001","gisLat":"30.274100","gisLng":"120.155100"})"},

            // Departments, doctors and schedules
            {u"100130", R"({"code":"DOC_TITLE","docTitle":"","gbDeptId":"1001","hosId":"","hosLevel":"","page":"1"})"},
            {u"100503", R"({"deptId":"10011","hosId":"1001"})"},
            {u"100505", R"({"appImei":"0F31C78556A24A6CBF61B7C705090F9B","hosId":"1001"})"},
            {u"100507", R"({"docId":"D100111","hosId":"1001","psnId":"880001"})"},
            {u"100508", R"({"hosId":"1001","searchStr":"伟","pageSize":"1000"})"},
            {u"100510", R"({"hosId":""})"},
            {u"100511",
             R"({"docName":"","docTitle":"","gbDeptId":"1001","hosId":"","hosLevel":"","page":"1","pageSize":"15"})"},
            {u"100601", R"({"collectContent":"A100101","collectType":"2","psnId":"880001"})"},
            {u"100602", R"({"collectType":"2","psnId":"880001"})"},
            {u"100604", R"({"collectContent":"D100111","collectId":"2","collectType":"2","psnId":"880001"})"},
            {u"100701", R"({"deptId":"10011","hosId":"1001"})"},
            {u"10070201", R"({"categor":"1","deptId":"10011","docId":"D100113","hosId":"1001"})"},
            {u"100703", R"({"hosId":"1001","deptId":"10011"})"},
            {u"10070401", R"({"hosId":"1001","deptId":"10011","docId":"D100111"})"},
            {u"100705", R"({"hosId":"1001","deptId":"10011"})"},
            {u"10070601", R"({"hosId":"1001","deptId":"10011","docId":"D100111"})"},
            {u"100707", R"({"categor":"2","deptId":"10011","hosId":"1001","resType":"1","schId":"SD100111"})"},
            {u"100708",
             R"({"ampm":"1","appImei":"1B37ACB55634461AB08158D2DC5B23D3","categor":"2","deptId":"10011","docId":"D100111","docTitle":"2","hosId":"1001","schDate":"20251207","schId":"PD100111-book-1"})"},
            {u"100716", R"({"hosId":"1001","deptId":"10011"})"},
            {u"10071701", R"({"hosId":"1001","deptId":"10011","docId":"D100111"})"},
            {u"100723", R"({"hosId":"1001"})"},
            {u"100727",
             R"({"hosId":"1001","schId":"SD100111","docId":"D100111","deptId":"10011","ampm":"1","resDate":"2025/12/07","startTime":"","endTime":""})"},

            // Bookings, the queue and the visit day
            {u"100710",
             R"({"ampm":"1","appImei":"5AF3866F3E10482FBA0622764B44C7FB","appointmentNumber":"1","cardNumber":"000123456789","cardType":"1","categor":"2","categorName":"专家门诊","deptId":"10011","deptName":"心血管内科","docName":"王建国","endTime":"08:15","fee":"15.50","hosId":"1001","hosName":"甲医院","idCard":"110101199003071234","name":"张三","numNo":"1","phone":"13800138000","psnId":"880001","resDate":"20251207","resType":"1","schId":"PD100111-book-1","source":"1","startTime":"08:00"})"},
            {u"100712",
             R"({"appImei":"3D4250F60C264824B6873F5AF1DA5FB5","hosId":"1001","orderId":"GH202612180006","takeCode":"Q0006"})"},
            {u"100725", R"({"hosId":"1002","orderId":"GH202612140009"})"},
            {u"100728",
             R"({"appImei":"BD7EA8CFB38E4A6EA95181396A2FAEA3","hosId":"1001","orderId":"GH202612160008","takeCode":"Q0008"})"},
            {u"100801", R"({"psnId":"880001"})"},
            {u"100802", R"({"hosId":"1001","type":""})"},
            {u"100901", R"({"appImei":"055333950DE341609467D40426E33A5E","psnId":"880001"})"},
            {u"100902", R"({"appImei":"738A896544014F91A69AA528044308EC","hosId":"1001","psnId":"880001"})"},
            {u"100903", R"({"hosId":"1001","orderId":"GH202612150001","psnId":"880001"})"},
            {u"101301", R"({"hosId":"","mapType":"1","psnId":"880001"})"},
            {u"101302",
             R"({"ampm":"1","hosId":"1001","psnId":"880001","visitDate":"20251206","visitId":"VS20261212001"})"},

            // Payments
            {u"102101", R"({"appointmentNumber":"15","cardNumber":"","cardType":"2","cardTypeName":"","currentPage":"1","hosId":"1001","hosPatientId":"P1002001","idCard":"110101199003071234","lastDate":"","pageSize":"10000","patName":"张三","payState":"1","psnId":"880001","resDate":"20261205","source":"1","transactNo":"T20261205004"})"},
            {u"102102",
             R"({"appointmentNumber":"8","hosId":"1001","hosPatientId":"P1002001","payState":"0","platOrderId":"D202612050004","resDate":"20261211","transactNo":"T20261211001"})"},
            {u"102105",
             R"({"appointmentNumber":"8","cardId":"110101199003071234","extend":[{"key":"visitNo","value":"V1101"}],"hosId":"1001","hosPatientId":"P1002001","paySeq":"1","platOrderId":"D202612110001","resDate":"20261211","totalCost":"86.40","transactNo":"T20261211001","visitNo":"V1101"})"},
            {u"102106", R"({"hosId":"1001","idCard":"110101199003071234"})"},
            {u"102201",
             R"({"cardNumber":"ZY20261201","cardType":"11","costType":"1","currentPage":"1","hosId":"1001","idCard":"110101199003071234","lastDate":"","pageSize":"15","patName":"ALPHA张","psnId":"880001","source":"1"})"},
            {u"102202",
             R"({"costDay":"2026-10-28","currentPage":"1","hosId":"1001","idCard":"110101199003071234","lastDate":"","pageSize":"10000","patName":"张三"})"},
            {u"102203",
             R"({"costDay":"2026-12-10","hosId":"1001","hospitalId":"ZY20261201","idCard":"110101199003071234","patName":"张三"})"},

            // Reports and checkups
            {u"101001",
             R"({"appImei":"02811B4955A247EF836B3D1B82C75A06","barCode":"","cardNo":"000123456789","endDate":"","hosId":"1001","page":"1","pageSize":"1000","patName":"","psnId":"880001","startDate":""})"},
            {u"101002",
             R"({"actNumber":"MZ100150","appImei":"02811B4955A247EF836B3D1B82C75A06","barCode":"","cardNo":"000123456789","hosId":"1001","patName":"张三","repId":"JC00000004"})"},
            {u"101003",
             R"({"appImei":"0932E4B5ED894BC99ADCF74D1E24516F","barCode":"","cardNo":"000123456789","endDate":"","hosId":"1001","page":"1","pageSize":"1000","patName":"","psnId":"880001","startDate":""})"},
            {u"101004",
             R"({"actNumber":"","appImei":"7593F1DEC6F24C8B8E838ABDCC51CA02","barCode":"","cardNo":"000123456789","hosId":"1001","patName":"张三","repId":"JY2025120203"})"},
            {u"102401", R"({"hosId":"1001"})"},
            {u"102402",
             R"({"currentPage":"1","hosId":"1001","marriage":"","packageName":"","packageType":"","pageSize":"15","pregnant":"","priceRange":"","sex":""})"},
            {u"102403", R"({"hosId":"1001","packageCode":"P001"})"},
            {u"102404",
             R"({"ampm":"","birthday":"19900307","cardId":"110101199003071234","categor":"","disNo":"","hosId":"1001","marriage":"1","orderTime":"","packageCode":"P001","packageName":"入职基础套餐","patName":"张三","pregnant":"1","price":"88","psnId":"880001","resDate":"20251207","schemeId":"","sex":"1","source":"1","timePoint":"","totalFee":""})"},
            {u"102406", R"({"platCheckupId":"TJ202612120101"})"},
            {u"102407", R"({"cardId":"110101199003071234","hosId":"1001"})"},
            {u"102408", R"({"platCheckupId":"TJ202610050005"})"},
            {u"102409", R"({"platCheckupId":"TJ202612120001"})"},
            {u"102412", R"({"hosId":"1001","packageCode":"P001"})"},
            {u"102413", R"({"hosId":"1001","packageName":"入职","currentPage":"1","pageSize":"15"})"},
            {u"102501", R"({"cardId":"110101199003071234","hosId":"1001"})"},
            {u"102502", R"({"hosId":"1001","reportId":"R2025060002"})"},

            // The health file
            {u"101501",
             R"({"appImei":"2307198673884DCC8190156D240836B4","idCard":"110101199003071234","psnId":"880001"})"},
            {u"101502",
             R"({"anaphylactogenCode":"1.1","anaphylactogenName":"青霉素类抗生素","psnId":"880001","recordSource":"2","recordTime":"2025/12/06","symptom":"医生讲解耐心细致"})"},
            {u"101503",
             R"({"anaphylactogenCode":"2.7","anaphylactogenName":"鱼、虾等水产类食品","id":302,"psnId":"880001","recordSource":"2","recordTime":"2024/08/03","symptom":"进食海虾后腹痛、起风团"})"},
            {u"101504", R"({"id":302})"},
            {u"101505",
             R"({"appImei":"19C56BD27DB34E7CA26DF1AC32032D48","idCard":"110101199003071234","psnId":"880001"})"},
            {u"101506",
             R"({"canAlter":"T","diagnosesDate":"2025/12/06","diseaseCode":"","diseaseName":"急性胃炎","psnId":"880001","recordSource":"2","treatment":"医生讲解耐心细致"})"},
            {u"101507",
             R"({"diagnosesDate":"2021/11/02","diseaseCode":"","diseaseName":"左踝扭伤","id":402,"psnId":"880001","recordSource":"2","treatment":"休息、冰敷两周"})"},
            {u"101508", R"({"id":402})"},
            {u"101509",
             R"({"appImei":"0A2B6837E5D04269B1AAD45CB8D8B8F7","idCard":"110101199003071234","psnId":"880001"})"},
            {u"101510",
             R"({"description":"医生讲解耐心细致","diseaseCode":"1","diseaseName":"糖尿病","psnId":"880001","recordSource":"2","recordTime":"2025/12/06"})"},
            {u"101511",
             R"({"description":"二型糖尿病，饮食控制加二甲双胍","diseaseCode":"1","diseaseName":"糖尿病","id":503,"psnId":"880001","recordSource":"2","recordTime":"2022/01/10"})"},
            {u"101512", R"({"id":502})"},
            {u"101513",
             R"({"appImei":"73A24390334A47428567276351D6B334","endDate":"2025/12/06 00:00:00","psnId":"880001","startDate":"1970/01/01 00:00:00"})"},
            {u"101514",
             R"({"appImei":"0A87293E408F42AB9F3B6BBFDBCA098B","endDate":"2025/12/06","pageNo":1,"pageSize":1000,"psnId":"880001","startDate":"1970/01/01"})"},
            {u"101515", R"({"actNumber":"MZ100234","hosId":"","prescNo":"P1002","psnId":"880001"})"},
            {u"101520",
             R"({"appImei":"2307198673884DCC8190156D240836B4","idCard":"110101199003071234","psnId":"880001"})"},
            {u"101521", R"({"bloodType":"A","bloodTypeRH":"阳","height":"172","psnId":"880001","weight":"68"})"},

            // Messages, reminders and feedback
            {u"101401", R"({"content":"医生讲解耐心细致","phone":"","psnId":"880001"})"},
            {u"101601", R"({"badge":"0","psnId":"880001","uploadTime":"1765000000.000000"})"},
            {u"101701",
             R"({"appImei":"981A0C27549B4814A63F680FEE5BF9C7","hosId":"1001","messageList":[{"messageContent":"咳嗽一周，夜里加重","messageDT":"2025/12/06 05:46:40","messageQuestion":"我今天主要是哪里不舒服？已经多长时间了？","messageQuestionNum":"1"}],"numId":"GH202612130002","psnId":"880001"})"},
            {u"101702",
             R"({"appImei":"085E40DC0CEC4563B23C6634FFBEA7FB","hosId":"1001","numId":"GH202612150001","psnId":"880001"})"},
            {u"101801",
             R"({"hosId":"1001","numId":"GH202612050003","otherSuggestions":"医生讲解耐心细致","psnId":"880001","rateInfoList":[],"rateVisit":"0","satisfyDoc":"医生讲解耐心细致","unsatisfyDoc":"医生讲解耐心细致"})"},
            {u"101802", R"({"hosId":"1001","numId":"GH202612050003","psnId":"880001"})"},
            {u"102301", R"({"hosId":"1001","psnId":"880001","reminderDate":""})"},
            {u"102801", R"({"displayType":"1","hosId":"1001","psnId":"880001","queryDate":"2025-12-06"})"},
            {u"102802",
             R"({"hosId":"1001","recordList":[{"answerChoiceId":"1","answerChoiceIds":"","answerChoiceValue":"","answerChoiceValues":"","answerOtherIds":"","answerOtherValues":"","answerTime":"2025-12-06 05:46:40","clinicType":"2","isSatisfiedQuestion":"1","patientName":"张三","psnId":"880001","questionId":"201","questionType":1}]})"},
};

// The function-local static is built by the lambda on the first call only; C++ makes that
// initialisation run once even with concurrent callers. Every later call returns the same map.
const QMap<QString, QList<QJsonObject>> &calls()
{
    static const QMap<QString, QList<QJsonObject>> parsed = [] {
        QMap<QString, QList<QJsonObject>> out;
        // operator[] creates the list the first time a code is met; a repeated code appends to its
        // list, so its calls keep the order of kCalls.
        for (const Call &call : kCalls)
            out[QString::fromUtf16(call.funcode)] << QJsonDocument::fromJson(call.args).object();
        return out;
    }();
    return parsed;
}

} // namespace

QList<QJsonObject> DemoCalls::of(const QString &funcode)
{
    // value() on the const map returns an empty list for an unknown code and inserts nothing.
    return calls().value(funcode);
}

QStringList DemoCalls::codes()
{
    // QMap keeps its keys sorted, so the codes come out in ascending string order, each once
    // however many calls it has.
    return calls().keys();
}
