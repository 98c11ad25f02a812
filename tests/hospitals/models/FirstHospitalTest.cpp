/*
 * Checks which hospital FirstHospital::from serves from a hospital-list answer, turning each
 * outcome into one string: "refused" when from returns nothing, "none" when it reads but holds no
 * hospital, and otherwise the served hosId.
 */
#include "hospitals/models/FirstHospital.h"
#include "hospitals/models/HospitalsModels.h"
#include "support/ReaderAnswers.h"

#include <gtest/gtest.h>

TEST(FirstHospitalTest, TheHomeServesTheFirstHospitalByItsIdOrNoneListedAndRefusesOneWithoutIt)
{
    struct Case
    {
        const char *name;
        const char *answer;
        const char *served; // "refused", "none", or the id served
    };
    // Only the first entry counts. When it has no usable id, the answer is refused even though the
    // second entry carries 1002, and an id of spaces counts as no id. An empty list or null data
    // reads as no hospital.
    const Case cases[] = {
        {"the first of several",
         R"({"rowCount":"2","hosList":[{"hosId":"1001","hosName":"A"},{"hosId":"1002","hosName":"B"}]})", "1001"},
        {"no hospital listed", R"({"rowCount":"0","hosList":[]})", "none"},
        {"no data", "null", "none"},
        {"a first hospital without its id",
         R"({"rowCount":"2","hosList":[{"hosName":"A"},{"hosId":"1002","hosName":"B"}]})", "refused"},
        {"a first hospital with an empty id", R"({"rowCount":"1","hosList":[{"hosId":"","hosName":"A"}]})", "refused"},
        {"a first hospital with a blank id", R"({"rowCount":"1","hosList":[{"hosId":"  ","hosName":"A"}]})", "refused"},
        {"no list", R"({"rowCount":"1"})", "refused"},
        {"an object without anything", "{}", "refused"},
        {"a list", R"([{"hosId":"1001","hosName":"A"}])", "refused"},
        {"a text", R"("1001")", "refused"},
    };
    HospitalsModels::registerAll();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<FirstHospital> read = FirstHospital::from(ReaderAnswers::json(c.answer));
        const QString served =
            !read ? QStringLiteral("refused") : (read->hospital ? read->hospital->hosId : QStringLiteral("none"));
        EXPECT_EQ(served, QString::fromUtf8(c.served));
    }
}
