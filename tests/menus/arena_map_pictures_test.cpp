// The arenas' pictures on the map and in their popups are drawn inside a round frame that shows the whole
// drawing: every corner of their outlines lies inside the drawing's own box, or it is cut off by the frame.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "core/shared_enums.h"
#include "engine/core/content.h"

namespace {

TEST(ArenaMapPictures, EveryOutlineLiesInsideItsDrawing) {
    const QRegularExpression box(R"re(viewBox="0 0 ([\d.]+) ([\d.]+)")re");
    const QRegularExpression outline(R"re( d="([^"]+)")re");
    const QRegularExpression corner(R"re([ML]\s*(-?[\d.]+)[ ,](-?[\d.]+))re");
    for (int i = 0; i < int(Battlefield::NA); ++i) {
        const std::string name =
            "art/menus/arena_" + QString::fromUtf8(Name(Battlefield(i)).data()).toLower().toStdString();
        QFile file(engine::AssetFile(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QString drawing = QString::fromUtf8(file.readAll());
        const QRegularExpressionMatch size = box.match(drawing);
        ASSERT_TRUE(size.hasMatch()) << name;
        const double width = size.captured(1).toDouble(), height = size.captured(2).toDouble();
        for (const QRegularExpressionMatch& path : outline.globalMatch(drawing))
            for (const QRegularExpressionMatch& point : corner.globalMatch(path.captured(1))) {
                const double x = point.captured(1).toDouble(), y = point.captured(2).toDouble();
                EXPECT_TRUE(x >= 0 && x <= width && y >= 0 && y <= height)
                    << name << ": " << x << "," << y << " lies outside " << width << "x" << height;
            }
    }
}

}  // namespace
