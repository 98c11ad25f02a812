/*
 * Checks that the demo fixtures in the default fixtures folder describe hospital doctors
 * consistently, using three tests. The first test walks every JSON file recursively and gathers
 * name, sex, title and speciality facts for each doctor id. It expects exactly one name per id and
 * at most one of each other fact. The second test asks FixtureStore for the booking departments of
 * hospitals 1001 and 1002 and expects no doctor name to appear in two departments of one hospital.
 * The third test looks up the department named by each of patient 880001's records and visits and
 * expects the named doctor in that department's lists.
 */
#include "sandbox-service/FixtureStore.h"
#include "sandbox-service/SandboxSettings.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>

// The demo's hospital doctors are people: one name, sex, title and speciality wherever a
// doctor appears, each department with doctors of its own, and the records
// naming doctors of their department.

namespace {

// 2026-12-13 10:00 in Shanghai.
constexpr qint64 kDoctorsNow = 1797127200000;

// Builds a fresh store for each call and records a non-fatal failure when the lookup is not Found,
// so the calling test keeps running and reports every problem.
QJsonObject fixtureAnswer(const char *funcode, const QJsonObject &args)
{
    FixtureStore store(SandboxSettings::defaultFixturesDir());
    QJsonObject out;
    EXPECT_EQ(store.answer(QString::fromLatin1(funcode), args, kDoctorsNow, &out), FixtureStore::Lookup::Found)
        << funcode;
    return out;
}

// A docTitle that lacks this suffix is not taken as a title by collectDoctors.
bool isTitleWords(const QString &title)
{
    return title.endsWith(QStringLiteral("医师"));
}

// Every hospital doctor entry of every fixture, by doctor id, as "name/sex/title" texts.
void collectDoctors(const QJsonValue &value, const QString &file, QHash<QString, QSet<QString>> *seen)
{
    // Arrays are searched element by element, so doctors nested at any depth of any answer are
    // reached.
    if (value.isArray()) {
        for (const QJsonValue &entry : value.toArray())
            collectDoctors(entry, file, seen);
        return;
    }
    const QJsonObject object = value.toObject();
    const QString docId = object.value("docId").toString();
    // Only objects whose docId starts with 'D' and that carry docName count as doctor entries, and
    // every object is still searched below for nested entries.
    if (docId.startsWith(QLatin1Char('D')) && object.contains("docName")) {
        // docTitleName takes precedence, and docTitle is used only when docTitleName is empty and
        // docTitle passes isTitleWords.
        QString title = object.value("docTitleName").toString();
        if (title.isEmpty() && isTitleWords(object.value("docTitle").toString()))
            title = object.value("docTitle").toString();
        (*seen)[docId].insert(QStringLiteral("name:") + object.value("docName").toString());
        // The sex is recorded whenever the key is present, even with an empty value, while title
        // and speciality are skipped when empty.
        if (object.contains("docSex"))
            (*seen)[docId].insert(QStringLiteral("sex:") + object.value("docSex").toString());
        if (!title.isEmpty())
            (*seen)[docId].insert(QStringLiteral("title:") + title);
        if (!object.value("goodat").toString().isEmpty())
            (*seen)[docId].insert(QStringLiteral("goodat:") + object.value("goodat").toString());
    }
    // The doctor object's own members are searched as well, so entries embedded inside a doctor
    // entry are not missed.
    for (const QJsonValue &entry : object)
        collectDoctors(entry, file, seen);
}

// The departments of the booking road: hospital id and department name to department id.
QHash<QString, QString> bookingDepartments()
{
    QHash<QString, QString> ids;
    // Funcode 100505 answers groups whose deptlist holds the departments, and keys look like
    // "1001/<deptName>". A department name repeated within one hospital keeps the id inserted
    // last.
    for (const char *hosId : {"1001", "1002"})
        for (const QJsonValue &group :
             fixtureAnswer("100505", {{"hosId", hosId}}).value("data").toObject().value("dataList").toArray())
            for (const QJsonValue &dept : group.toObject().value("deptlist").toArray())
                ids.insert(QString::fromLatin1(hosId) + QLatin1Char('/') + dept.toObject().value("deptName").toString(),
                           dept.toObject().value("deptId").toString());
    return ids;
}

// The names a department's doctor lists give under every registration type.
QSet<QString> doctorsOf(const QString &hosId, const QString &deptId)
{
    QSet<QString> names;
    // Names from the four listing funcodes are merged into a set, so a doctor offered under
    // several registration types counts once. A schedule entry without docName adds an empty name.
    for (const char *funcode : {"100701", "100703", "100705", "100716"})
        for (const QJsonValue &group : fixtureAnswer(funcode, {{"hosId", hosId}, {"deptId", deptId}})
                                           .value("data")
                                           .toObject()
                                           .value("dataList")
                                           .toArray())
            for (const QJsonValue &doctor : group.toObject().value("schemeList").toArray())
                names.insert(doctor.toObject().value("docName").toString());
    return names;
}

} // namespace

TEST(DoctorFixturesTest, EachDoctorIsOnePersonInEveryAnswer)
{
    const QDir folder(SandboxSettings::defaultFixturesDir());
    QHash<QString, QSet<QString>> seen;
    // Only *.json files directly in the folder are read, and a file that fails to parse yields an
    // empty object that contributes nothing.
    for (const QString &file : folder.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile json(folder.filePath(file));
        ASSERT_TRUE(json.open(QIODevice::ReadOnly)) << file.toStdString();
        collectDoctors(QJsonDocument::fromJson(json.readAll()).object(), file, &seen);
    }
    // The floor of 40 doctor ids keeps the test from passing when the walk finds nothing, for
    // example in an empty folder.
    ASSERT_GE(seen.size(), 40);
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        int names = 0, sexes = 0, titles = 0, specialities = 0;
        for (const QString &fact : it.value()) {
            // Each startsWith result converts to 0 or 1, so these lines count the facts of each
            // kind.
            names += fact.startsWith(QStringLiteral("name:"));
            sexes += fact.startsWith(QStringLiteral("sex:"));
            titles += fact.startsWith(QStringLiteral("title:"));
            specialities += fact.startsWith(QStringLiteral("goodat:"));
        }
        // Every collected entry has a name, so exactly one name is required, while the other kinds
        // may be absent. The message lists all facts seen for the id.
        EXPECT_EQ(names, 1) << it.key().toStdString() << ": "
                            << QStringList(it.value().values()).join(' ').toStdString();
        EXPECT_LE(sexes, 1) << it.key().toStdString() << ": "
                            << QStringList(it.value().values()).join(' ').toStdString();
        EXPECT_LE(titles, 1) << it.key().toStdString() << ": "
                             << QStringList(it.value().values()).join(' ').toStdString();
        EXPECT_LE(specialities, 1) << it.key().toStdString() << ": "
                                   << QStringList(it.value().values()).join(' ').toStdString();
    }
}

TEST(DoctorFixturesTest, EachDepartmentListsDoctorsOfItsOwn)
{
    const QHash<QString, QString> depts = bookingDepartments();
    // At least ten departments are expected so the uniqueness check below covers real data.
    ASSERT_GE(depts.size(), 10);
    // Keys pair the hospital with the doctor name, so the same name may appear at both hospitals
    // but only once within each.
    QHash<QString, QString> departmentOf; // hospital/doctor name -> the department listing it
    int listed = 0;
    for (auto it = depts.cbegin(); it != depts.cend(); ++it) {
        // The hospital id is the text before the first '/', so "1001/<name>" gives "1001".
        const QString hosId = it.key().section(QLatin1Char('/'), 0, 0);
        for (const QString &name : doctorsOf(hosId, it.value())) {
            const QString key = hosId + QLatin1Char('/') + name;
            // A name listed by two departments of one hospital fails the test and reports both
            // departments.
            EXPECT_FALSE(departmentOf.contains(key))
                << name.toStdString() << " is in " << departmentOf.value(key).toStdString() << " and "
                << it.key().toStdString();
            departmentOf.insert(key, it.key());
            ++listed;
        }
    }
    // At least 40 listings must be seen overall so empty doctor lists cannot pass.
    EXPECT_GE(listed, 40);
}

// The records, the visits of the day and the queue call name doctors the
// department of the record lists.
TEST(DoctorFixturesTest, RecordsNameDoctorsOfTheirDepartment)
{
    const QHash<QString, QString> depts = bookingDepartments();
    QList<QJsonObject> named;
    // Funcode 100901 answers the patient's records and 101301 the visits of the day, and both
    // lists are checked alike.
    for (const QJsonValue &record :
         fixtureAnswer("100901", {{"psnId", "880001"}}).value("data").toObject().value("list").toArray())
        named << record.toObject();
    for (const QJsonValue &visit :
         fixtureAnswer("101301", {{"psnId", "880001"}}).value("data").toObject().value("list").toArray())
        named << visit.toObject();
    int checked = 0;
    for (const QJsonObject &entry : named) {
        const QString hosId = entry.value("hosId").toString();
        // The department is found by hospital id plus deptName, and a name the booking departments
        // lack gives an empty id.
        const QString deptId = depts.value(hosId + QLatin1Char('/') + entry.value("deptName").toString());
        const QSet<QString> doctors = deptId.isEmpty() ? QSet<QString>() : doctorsOf(hosId, deptId);
        if (doctors.isEmpty())
            continue; // a department without a doctor list today
        EXPECT_TRUE(doctors.contains(entry.value("docName").toString()))
            << entry.value("deptName").toString().toStdString() << " "
            << entry.value("docName").toString().toStdString();
        ++checked;
    }
    // At least eight entries must be checked so that skipped departments cannot make the test pass
    // vacuously.
    EXPECT_GE(checked, 8);
}
