#include "platform/json/JsonModelMapper.h"
#include "platform/json/ModelRegistry.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"
#include "support/ReaderAnswers.h"

#include <QJsonDocument>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A row that takes any object.
struct NamedRow
{
    QString name;
    static NamedRow from(const QJsonObject &entry) { return {ServiceValue::text(entry.value(u"name"))}; }
};

// A row that is refused without its id.
struct KeyedRow
{
    QString id;
    static std::optional<KeyedRow> from(const QJsonObject &entry)
    {
        if (!entry.contains(u"id"))
            return std::nullopt;
        return KeyedRow{ServiceValue::text(entry.value(u"id"))};
    }
};

// The same refusal as a gadget, and a list of them that a present but
// unreadable value refuses.
class KeyedModel
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_CLASSINFO("optional", "name")
public:
    QString id;
    QString name;
    bool operator==(const KeyedModel &) const = default;
};

class KeyedModels
{
    Q_GADGET
    Q_PROPERTY(QList<KeyedModel> rows MEMBER rows)
    Q_CLASSINFO("optional", "rows")
    Q_CLASSINFO("checked", "rows")
public:
    QList<KeyedModel> rows;
    bool operator==(const KeyedModels &) const = default;
};

void registerModels()
{
    static const bool done = [] {
        ModelRegistry::instance().add<KeyedModel>(QStringLiteral("ServiceRowsKeyedModel"));
        ModelRegistry::instance().add<KeyedModels>(QStringLiteral("ServiceRowsKeyedModels"));
        return true;
    }();
    (void)done;
}

struct RowsCase
{
    const char *name;
    const char *list;
    QStringList named;                    // every object's row
    QStringList keyed;                    // the rows the reader does not refuse
    std::optional<QStringList> allOrNone; // none when a row is refused
    int places;                           // every entry, where entries are matched by place
};

void PrintTo(const RowsCase &c, std::ostream *out)
{
    *out << c.name;
}

class ServiceRowsTest : public ::testing::TestWithParam<RowsCase>
{
};

// The cases whose value is a list, as a gadget's typed list holds it.
class TypedListTest : public ::testing::TestWithParam<RowsCase>
{
};

QStringList names(const QList<NamedRow> &rows)
{
    QStringList out;
    for (const NamedRow &row : rows)
        out << row.name;
    return out;
}

template <class Row>
QStringList ids(const QList<Row> &rows)
{
    QStringList out;
    for (const Row &row : rows)
        out << row.id;
    return out;
}

} // namespace

Q_DECLARE_METATYPE(KeyedModel)
Q_DECLARE_METATYPE(KeyedModels)

TEST_P(ServiceRowsTest, LeavesOutWhatIsNoRow)
{
    const QJsonValue list = ReaderAnswers::json(GetParam().list);
    ASSERT_FALSE(list.isUndefined()) << "the case's list is no JSON";
    EXPECT_EQ(names(ServiceRows::read<NamedRow>(list)), GetParam().named);
    EXPECT_EQ(ids(ServiceRows::read<KeyedRow>(list)), GetParam().keyed);
    const std::optional<QList<KeyedRow>> whole = ServiceRows::readAllOrNone(list, KeyedRow::from);
    EXPECT_EQ(whole ? std::optional<QStringList>(ids(*whole)) : std::nullopt, GetParam().allOrNone);
    // The objects are the entries every reader is handed.
    EXPECT_EQ(ServiceRows::objects(list).size(), GetParam().named.size());
}

// Where entries are matched by their place, each keeps it: one that is no
// object stands as an empty one.
TEST_P(ServiceRowsTest, EntriesByPlaceKeepTheirPlaces)
{
    const QJsonValue list = ReaderAnswers::json(GetParam().list);
    const QList<QJsonObject> entries = ServiceRows::byPlace(list);
    ASSERT_EQ(entries.size(), GetParam().places);
    for (qsizetype i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries.at(i), list.toArray().at(i).toObject()) << i;
}

// A gadget's typed list reads its entries as a list that one refused row
// voids: on the parsed road and straight from the bytes alike.
TEST_P(TypedListTest, ReadsAsAListThatOneRefusedRowVoids)
{
    registerModels();
    const QJsonValue list = ReaderAnswers::json(GetParam().list);
    ASSERT_TRUE(list.isArray()) << "a value that is no list is the holding model's to judge";
    const QByteArray bytes = QByteArray(R"({"rows":)") + GetParam().list + "}";
    std::optional<KeyedModels> parsed = JsonModelMapper::fromJson<KeyedModels>(QJsonDocument::fromJson(bytes).object());
    KeyedModels streamed;
    const bool streamedRead = JsonModelMapper::fill(KeyedModels::staticMetaObject, &streamed, QByteArrayView(bytes));
    ASSERT_EQ(parsed.has_value(), GetParam().allOrNone.has_value());
    ASSERT_EQ(streamedRead, GetParam().allOrNone.has_value());
    if (!parsed)
        return;
    EXPECT_EQ(ids(parsed->rows), *GetParam().allOrNone);
    EXPECT_EQ(ids(streamed.rows), *GetParam().allOrNone);
    const std::optional<QList<KeyedModel>> rows =
        ServiceRows::readAllOrNone(list, JsonModelMapper::fromObject<KeyedModel>);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(ids(*rows), *GetParam().allOrNone);
}

namespace {

const RowsCase kLists[] = {
    {"objectsInOrder",
     R"([{"id":"1","name":"a"},{"id":2,"name":"b"}])",
     {"a", "b"},
     {"1", "2"},
     QStringList{"1", "2"},
     2},
    {"noEntries", "[]", {}, {}, QStringList{}, 0},
    {"entriesOfOtherKinds",
     R"(["R1",7,null,true,[{"id":"9"}],{"id":"1","name":"a"}])",
     {"a"},
     {"1"},
     QStringList{"1"},
     6},
    {"onlyEntriesOfOtherKinds", R"(["R1",7])", {}, {}, QStringList{}, 2},
    {"aRefusedRowIsLeftOut", R"([{"name":"a"},{"id":"2","name":"b"}])", {"a", "b"}, {"2"}, std::nullopt, 2},
    {"anEmptyObjectIsARow", "[{}]", {""}, {}, std::nullopt, 1},
};

const RowsCase kNoLists[] = {
    {"noData", "null", {}, {}, QStringList{}, 0},
    {"anObjectIsNoList", R"({"id":"1","name":"a"})", {}, {}, QStringList{}, 0},
    {"aTextIsNoList", R"("R1")", {}, {}, QStringList{}, 0},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Lists, ServiceRowsTest, ::testing::ValuesIn(kLists),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(NoLists, ServiceRowsTest, ::testing::ValuesIn(kNoLists),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Lists, TypedListTest, ::testing::ValuesIn(kLists),
                         [](const auto &info) { return std::string(info.param.name); });

#include "ServiceRowsTest.moc"
