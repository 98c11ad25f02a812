#include "platform/web/WebEngineLoader.h"

#include <gtest/gtest.h>

namespace {

// The engine's flags keep what the environment gives and add ours once; the
// overlay scroll bars join a feature list already given, as the engine reads
// only one.
TEST(WebEngineFlagsTest, AddsOurFlagsOnceAndJoinsAGivenFeatureList)
{
    const QByteArray ours = "--disable-background-networking --disable-component-update --no-first-run";
    struct Case
    {
        const char *given;
        QByteArray expected;
    };
    const Case cases[] = {
        {"", ours + " --enable-features=OverlayScrollbar"},
        {"--no-first-run  --disable-gpu", "--no-first-run --disable-gpu --disable-background-networking "
                                          "--disable-component-update --enable-features=OverlayScrollbar"},
        {"--enable-features=NetworkServiceInProcess --disable-gpu",
         "--enable-features=NetworkServiceInProcess,OverlayScrollbar --disable-gpu " + ours},
        {"--enable-features=", "--enable-features=OverlayScrollbar " + ours},
        {"--enable-features=A,OverlayScrollbar", "--enable-features=A,OverlayScrollbar " + ours},
        {"--enable-features=OverlayScrollbarFlash", "--enable-features=OverlayScrollbarFlash,OverlayScrollbar " + ours},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(WebEngineLoader::chromiumFlags(c.given), c.expected);
    }
}

} // namespace
