/*
 * Checks CheckupBooking::from on the sandbox answer for request 102404 and on hand-written
 * answers. An id given as text or as a long number is read as text, and a missing or unreadable id
 * or a null answer gives an empty booking. An answer that is not an object gives none.
 */
#include "reports/models/CheckupBooking.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckupBookingTest, ReadsTheOrderIdTheDemoAndServiceVersionsSend)
{
    EXPECT_EQ(CheckupBooking::from(SandboxFixtureData::data("102404")), CheckupBooking{"TJ202612120101"});
    const std::pair<const char *, std::optional<CheckupBooking>> cases[] = {
        {R"({"platCheckupId":"C900"})", CheckupBooking{"C900"}},
        {R"({"platCheckupId":20261220000000456})", CheckupBooking{"20261220000000456"}},
        {R"({})", CheckupBooking{}},
        {"null", CheckupBooking{}},
        {R"({"platCheckupId":{"id":1}})", CheckupBooking{}},
        {R"([{"platCheckupId":"C900"}])", std::nullopt},
        {R"("C900")", std::nullopt},
    };
    for (const auto &[answer, read] : cases) {
        SCOPED_TRACE(answer);
        EXPECT_EQ(CheckupBooking::from(ReaderAnswers::json(answer)), read);
    }
}

} // namespace
