// The kit's pictures are drawn at the window's pixels they cover: a window half a phone's width draws them
// at half a phone's pixels, not at the phone's and then shrinks them.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQuickItem>
#include <memory>

#include "engine/runtime/kit_theme.h"
#include "engine/runtime/templates.h"
#include "support/game.h"

namespace {

struct Case {
    QSize window;
    double renderScale;
    QSize drawn;  // a picture 400 by 200 canvas units, rounded up to half powers of two
};

// A picture of the kit, 400 by 200 canvas units.
std::unique_ptr<QObject> Picture() {
    QQmlComponent component(&engine::QmlEngine());
    component.setData("import Tolvane\nImageFile { width: 400; height: 200; address: \"art/ui/mandala\" }",
                      QUrl());
    std::unique_ptr<QObject> picture(component.create());
    EXPECT_TRUE(picture) << component.errorString().toStdString();
    return picture;
}

class PictureScale : public testing::TestWithParam<Case> {};

TEST_P(PictureScale, PicturesAreDrawnAtTheWindowsPixels) {
    test::Game game(GetParam().window);
    game.Step(0.1);
    const std::unique_ptr<QObject> picture = Picture();
    ASSERT_TRUE(picture);
    EXPECT_DOUBLE_EQ(engine::KitTheme()->property("renderScale").toDouble(), GetParam().renderScale);
    EXPECT_EQ(picture->property("sourceSize").toSize(), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Windows, PictureScale,
                         testing::Values(Case{{540, 1170}, 0.5, {256, 128}},
                                         Case{{1080, 2340}, 1, {512, 256}}));

TEST(PictureScaleAfterResize, PicturesAreDrawnAgainAtTheNewScale) {
    test::Game game(QSize(1080, 2340));
    const std::unique_ptr<QObject> picture = Picture();
    ASSERT_TRUE(picture);
    game.Resize(QSize(540, 1170));
    game.Step(0.1);
    EXPECT_EQ(picture->property("sourceSize").toSize(), QSize(256, 128));
}

}  // namespace
