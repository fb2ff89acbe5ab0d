#include <gtest/gtest.h>

#include <QGuiApplication>

// Every test runs inside one application on Qt's offscreen platform: no display or sound card is needed.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
