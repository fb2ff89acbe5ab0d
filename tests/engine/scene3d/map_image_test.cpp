// The pictures behind material maps: a drawing at the size asked, a bitmap at its own, and white where
// there is no map, so that an unset or missing map leaves the colours as they are.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUrl>

#include "engine/scene3d/map_image.h"
#include "support/game.h"

namespace {

using engine::LoadMapImage;

TEST(MapImage, DrawingsAtTheSizeAskedBitmapsAtTheirOwnNoneWhite) {
    test::Game game;
    const QImage none = LoadMapImage("", 512);
    EXPECT_EQ(none.size(), QSize(1, 1));
    EXPECT_EQ(none.pixelColor(0, 0), QColor(Qt::white));

    const QImage drawing = LoadMapImage("art/ui/mandala", 256);
    EXPECT_EQ(std::max(drawing.width(), drawing.height()), 256);
    EXPECT_EQ(drawing.format(), QImage::Format_RGBA8888);

    QTemporaryDir dir;
    QImage bitmap(40, 20, QImage::Format_RGB32);
    bitmap.fill(QColor(200, 10, 30));
    bitmap.save(dir.filePath("red.png"));
    for (const QString& address :
         {dir.filePath("red.png"), QUrl::fromLocalFile(dir.filePath("red.png")).toString()}) {
        const QImage loaded = LoadMapImage(address, 256);
        EXPECT_EQ(loaded.size(), QSize(40, 20)) << address.toStdString();
        EXPECT_EQ(loaded.pixelColor(5, 5), QColor(200, 10, 30));
    }

    const test::ExpectWarning warning("There is no texture art/no/such_map");
    const QImage missing = LoadMapImage("art/no/such_map", 256);
    EXPECT_EQ(warning.seen(), 1);
    EXPECT_EQ(missing.size(), QSize(1, 1));
    EXPECT_EQ(missing.pixelColor(0, 0), QColor(Qt::white));
}

}  // namespace
