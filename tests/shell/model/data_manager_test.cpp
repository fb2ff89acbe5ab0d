/*
 * Checks the data manager as the single instance that serves the saved document, fills in the
 * wallet from a plugged-in source and keeps the server's date along with its text parts.
 */
#include "shell/model/data_manager.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include "core/manager_fixture.h"

namespace {

using DataManagerTest = core_test::ManagerTest;

TEST_F(DataManagerTest, TheInstanceKeepsTheDocumentWithThePluggedInWallet) {
    DataManager* manager = Attach<DataManager>();
    ASSERT_EQ(DataManager::instance(), manager);
    manager->walletSource = [] { return BoosterCounts{5, 4, 3, 250}; };
    int guestSignIns = 0;
    manager->startGuestSignIn = [&] { ++guestSignIns; };

    EXPECT_EQ(manager->_saveData().boosterCounts, (BoosterCounts{5, 4, 3, 250}));
    EXPECT_TRUE(services->preferences().HasKey("DataManager"));
    // On a fresh document, saving to the server calls the plugged-in guest sign-in once.
    manager->SaveToServer(manager->saves().ReadPlayer());
    EXPECT_EQ(guestSignIns, 1);

    SaveData signedIn = manager->_saveData();
    signedIn.isGooglePlayAuthValid = true;
    manager->_saveData(signedIn);
    EXPECT_TRUE(manager->_saveData().isGooglePlayAuthValid);
}

TEST_F(DataManagerTest, TheServerDateIsKeptWithItsParts) {
    DataManager* manager = Attach<DataManager>();
    // Before any fetch every end date lies ahead.
    EXPECT_EQ(manager->currentDate.date(), QDate(1, 1, 1));
    manager->SetServerDate(QDateTime(QDate(2027, 1, 31), QTime(21, 59, 30), Qt::UTC));
    EXPECT_EQ(manager->gameDate, "2027 - 01 - 31");
    EXPECT_EQ(manager->hourTime, "21");
    EXPECT_EQ(manager->minTime, "59");
    EXPECT_EQ(manager->secTime, "30");
    // A local time is taken as the moment it names.
    manager->SetServerDate(QDateTime(QDate(2027, 2, 1), QTime(1, 0), QTimeZone(3600)));
    // 01:00 at an offset of 3600 s is 00:00 in UTC, so the parts are taken after conversion.
    EXPECT_EQ(manager->hourTime, "00");
    EXPECT_EQ(manager->gameDate, "2027 - 02 - 01");
}

}  // namespace
