#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/ViewController.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class NamedScreen : public ViewController
{
public:
    NamedScreen() { setObjectName(QStringLiteral("NamedScreen")); }
};

TEST(ScreenRegistry, CreatesANewScreenPerNameAndNothingForUnknownNames)
{
    ScreenRegistry registry;
    registry.registerClass<NamedScreen>(QStringLiteral("MedicationReminderListViewController"));
    std::unique_ptr<ViewController> first(registry.create(QStringLiteral("MedicationReminderListViewController")));
    std::unique_ptr<ViewController> second(registry.create(QStringLiteral("MedicationReminderListViewController")));
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->objectName(), QStringLiteral("NamedScreen"));

    EXPECT_EQ(registry.create(QStringLiteral("NoSuchViewController")), nullptr);
    EXPECT_EQ(registry.create(QString()), nullptr);
    EXPECT_EQ(registry.create(QStringLiteral("medicationreminderlistviewcontroller")), nullptr) << "names are exact";
    registry.registerScreen(QStringLiteral("Empty"), {});
    EXPECT_FALSE(registry.contains(QStringLiteral("Empty")));
}

} // namespace
