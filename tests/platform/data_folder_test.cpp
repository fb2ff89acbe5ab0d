/*
 * Checks that while one DataFolder holds a path, a second one on it fails and says why.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/data_folder.h"

TEST(DataFolder, OneOwnerAtATime) {
    QTemporaryDir dir;
    platform::DataFolder first(dir.filePath("player"));
    ASSERT_TRUE(first.ok()) << first.error().toStdString();
    platform::DataFolder second(dir.filePath("player"));
    EXPECT_FALSE(second.ok());
    EXPECT_TRUE(second.error().contains("in use"));
}
