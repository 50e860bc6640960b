// The splash fade on the real splash screen: whole steps of +0.02 on the picture's alpha, one step
// pending at most, and the menu once the picture is opaque.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/TestApp.h"

namespace amort::testing {
namespace {

class Splash : public ::testing::Test {
protected:
    Splash() { app.Open("Splash"); }

    PictureElement& Picture() {
        return *app.world().Get(app.Named("image")).ElementAs<PictureElement>();
    }
    float Alpha() { return Picture().colour.a; }
    bool OnSplash() { return app.world().ActiveName() == "Splash"; }

    TestApp app;
};

TEST_F(Splash, StartsTransparentAndReachesTheMenuAfterFiftyOneSteps) {
    EXPECT_EQ(Picture().imageId, "splash");
    EXPECT_EQ(Picture().colour, (Rgba{1.0f, 1.0f, 1.0f, 0.0f}));

    // The alpha the fade should show after each step: the single-precision sum of the steps.
    float expected = 0.0f;
    int steps = 0;
    int framesSinceStep = 1;  // the first frame, in Open, asked for the first step
    while (OnSplash() && steps < 100) {
        const float before = Alpha();
        app.Frames(1);
        if (!OnSplash()) break;
        ++framesSinceStep;
        if (Alpha() == before) continue;
        expected = expected + 0.02f;
        ++steps;
        ASSERT_EQ(Alpha(), expected) << "step " << steps << " must raise alpha by exactly 0.02";
        // A step is asked for in one frame and runs in the next: never two in a row.
        EXPECT_GE(framesSinceStep, 2) << "step " << steps;
        framesSinceStep = 0;
    }
    // The step that reads an alpha within 0.01 of 1 asks for the menu: that is the alpha after
    // 50 steps, read by step 51 (which still raises it).
    EXPECT_EQ(steps, 51);
    EXPECT_EQ(app.world().ActiveName(), "MenuPage");
}

TEST_F(Splash, AFrameStallStartsNoBurstOfSteps) {
    // Long or short frames alike: one step pending at most, each a whole +0.02.
    struct Case {
        double frameSeconds;
        int frames;
        int steps;
    };
    // 1 ms frames: asked in one frame, due 2.5 ms later, run in the third frame after, the next
    // asked in the frame after that.
    const Case cases[] = {{1.0, 10, 5}, {0.001, 100, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameSeconds);
        TestApp fresh;
        fresh.Open("Splash");
        for (int i = 0; i < c.frames; ++i) fresh.world().RunFrame(SecondsToTicks(c.frameSeconds));
        float expected = 0.0f;
        for (int i = 0; i < c.steps; ++i) expected = expected + 0.02f;
        EXPECT_EQ(fresh.Colour("image").a, expected);
    }
}

// The threshold |alpha - 1| < 0.01 in single precision. No float alpha makes the difference exactly
// 0.01f: alpha - 1 is exact near 1 (both within a factor of two), and neither 1 - 0.01f nor
// 1 + 0.01f is a float, so strict and non-strict tests cannot be told apart by any alpha. The
// cases bracket the threshold to one float on each side: 0.99f and 1.01f lie just inside it.
TEST_F(Splash, TheMenuIsAskedForOnlyWithinOneHundredthOfOpaque) {
    struct Case {
        float alpha;
        bool endsTheSplash;
    };
    const Case cases[] = {
        {1.0f, true},
        {0.99f, true},                         // |0.99f - 1| = 0.0099999905
        {std::nextafter(0.99f, 0.0f), false},  // 0.0100000501
        {1.01f, true},                         // 0.0099999905
        {std::nextafter(1.01f, 2.0f), false},  // 0.0100001097
        {0.98f, false},
        {0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        TestApp fresh;
        fresh.Open("Splash");  // its first frame asked for the first step
        auto& picture = *fresh.world().Get(fresh.Named("image")).ElementAs<PictureElement>();
        picture.colour = Rgba{0.2f, 0.4f, 0.6f, c.alpha};
        fresh.Frames(1);  // the step runs: it reads the alpha, then raises it in every case
        EXPECT_EQ(picture.colour, (Rgba{0.2f, 0.4f, 0.6f, c.alpha + 0.02f}));
        fresh.Frames(1);  // a requested load happens here
        EXPECT_EQ(fresh.world().ActiveName(), c.endsTheSplash ? "MenuPage" : "Splash");
    }
}

TEST_F(Splash, HasNoWayBackAndItsTitle) {
    EXPECT_EQ(app.world().FindByName("PageLoad.MenuPage"), ObjectId::None);
    EXPECT_EQ(app.Label("title"), "Amortissements");
}

}  // namespace
}  // namespace amort::testing
