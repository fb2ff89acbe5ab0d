/*
 * Checks that preferences and safely written files keep their old contents whole when a write
 * fails, and recover when a file is damaged. DiskFaults makes writes fail at a chosen step, or as
 * if the disk were full or read-only. The tests then compare what was reported with what can be
 * read back. Both groups share one fixture, which gives each test its own folder and clears the
 * faults afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/store/disk_faults.h"
#include "platform/store/preferences.h"
#include "platform/store/safe_file.h"

namespace {

using platform::DiskFaults;
using platform::Preferences;
using platform::SafeFile;

// The faults belong to the whole process, so they are cleared in TearDown, which runs even when an
// ASSERT ends the test early.
struct DiskFaultsCleared : testing::Test {
    void TearDown() override { DiskFaults::Get().Clear(); }
    QTemporaryDir dir;
    QString File(const char* name) const { return dir.filePath(name); }
};

// The marker keeps a missing file distinct from an empty one in comparisons.
QByteArray Contents(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

using PreferencesTest = DiskFaultsCleared;

TEST_F(PreferencesTest, ValuesPersistAcrossReopening) {
    {
        Preferences prefs(File("prefs.sqlite"));
        ASSERT_TRUE(prefs.ok()) << prefs.error().toStdString();
        EXPECT_TRUE(prefs.SetInt("Reload", 1));
        EXPECT_TRUE(prefs.SetFloat("volume", 0.25f));
        EXPECT_TRUE(prefs.SetString("SaveData", "{\"name\":\"Arjun\"}"));
        EXPECT_TRUE(prefs.SetString("gone", "soon"));
        EXPECT_TRUE(prefs.DeleteKey("gone"));
    }
    // The first object is gone by now, so these values come from the file.
    Preferences prefs(File("prefs.sqlite"));
    EXPECT_EQ(prefs.GetInt("Reload"), 1);
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.25f);
    EXPECT_EQ(prefs.GetString("SaveData"), "{\"name\":\"Arjun\"}");
    EXPECT_FALSE(prefs.HasKey("gone"));
    // Keys come in the order they were first written, not sorted, and the deleted one leaves no
    // trace.
    EXPECT_EQ(prefs.Keys(), (std::vector<QString>{"Reload", "volume", "SaveData"}));
}

TEST_F(PreferencesTest, MissingKeysAndOtherKindsReadAsTheDefault) {
    Preferences prefs(File("prefs.sqlite"));
    prefs.SetString("DataManager", "n/a");
    EXPECT_EQ(prefs.GetString("SaveData", "n/a"), "n/a");
    // A string read as a number gives the caller's default, though the key still counts as
    // present.
    EXPECT_EQ(prefs.GetInt("DataManager", 7), 7);
    EXPECT_FLOAT_EQ(prefs.GetFloat("DataManager", 1.5f), 1.5f);
    EXPECT_TRUE(prefs.HasKey("DataManager"));
    // Writing another kind replaces the value but keeps the key's place.
    prefs.SetInt("other", 1);
    prefs.SetInt("DataManager", 3);
    EXPECT_EQ(prefs.GetInt("DataManager"), 3);
    EXPECT_EQ(prefs.Keys(), (std::vector<QString>{"DataManager", "other"}));
    EXPECT_TRUE(prefs.DeleteAll());
    EXPECT_TRUE(prefs.Keys().empty());
}

TEST_F(PreferencesTest, AWriteFailingAtAnyStepLeavesTheOldValuesWhole) {
    {
        Preferences prefs(File("prefs.sqlite"));
        prefs.SetString("SaveData", "old");
        prefs.SetInt("Reload", 0);
    }
    // Fail write 1, then write 2, and so on, until the write needs no more steps than were failed.
    for (int step = 1;; ++step) {
        bool landed;
        {
            // Opened before the fault is set, so the failing step is counted from the write and
            // not from opening the file.
            Preferences prefs(File("prefs.sqlite"));
            DiskFaults::Get().FailWrite(step);
            landed = prefs.SetString("SaveData", "new");
            const int steps = DiskFaults::Get().StepsSeen();
            DiskFaults::Get().Clear();
            EXPECT_TRUE(landed || !prefs.error().isEmpty());
            // A write reported as landed never met the failing step.
            EXPECT_TRUE(!landed || steps < step) << "a failed step was taken for done at " << step;
        }
        // A new object reads what is on disk. If the write took four steps, rounds 1 to 4 would
        // read "old", and round 5 would land with 4 steps seen and read "new".
        Preferences reopened(File("prefs.sqlite"));
        EXPECT_EQ(reopened.GetString("SaveData"), landed ? "new" : "old") << "failing step " << step;
        // The neighbouring key must come through every failed write as well.
        EXPECT_EQ(reopened.GetInt("Reload", -1), 0) << "failing step " << step;
        if (landed) break;
        // Ends the loop if the write never succeeds.
        ASSERT_LT(step, 50);
    }
}

TEST_F(PreferencesTest, AFullOrReadOnlyDiskReportsTheWriteAndKeepsTheData) {
    Preferences prefs(File("prefs.sqlite"));
    prefs.SetInt("coins", 10);
    // The first round is a full disk, the second a read-only one.
    for (bool full : {true, false}) {
        DiskFaults::Get().SetFull(full);
        DiskFaults::Get().SetReadOnly(!full);
        EXPECT_FALSE(prefs.SetInt("coins", 20));
        EXPECT_FALSE(prefs.DeleteAll());
        DiskFaults::Get().Clear();
        // Read from the same object, so a failed write must not leave 20 in memory either.
        EXPECT_EQ(prefs.GetInt("coins"), 10);
    }
    EXPECT_TRUE(prefs.SetInt("coins", 30));
    // Opened while `prefs` is still open: the value is on disk once SetInt has returned true.
    EXPECT_EQ(Preferences(File("prefs.sqlite")).GetInt("coins"), 30);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheGameGoesOn) {
    {
        Preferences prefs(File("prefs.sqlite"));
        // A long value makes the file much larger than the 100 bytes overwritten below.
        prefs.SetString("SaveData", std::string(20000, 'x').c_str());
    }
    // Something outside the game overwrites the start of the file.
    QFile file(File("prefs.sqlite"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(0);
    file.write(QByteArray(100, '\0'));
    file.close();

    // Opening finds the damage, moves the file aside and starts an empty store, so the old value
    // is gone but new writes work.
    Preferences prefs(File("prefs.sqlite"));
    ASSERT_TRUE(prefs.ok()) << prefs.error().toStdString();
    EXPECT_FALSE(prefs.HasKey("SaveData"));
    EXPECT_TRUE(prefs.SetInt("Reload", 1));
    EXPECT_EQ(QDir(dir.path()).entryList({"prefs.sqlite.damaged-*"}, QDir::Files).size(), 1);
}

using SafeFileTest = DiskFaultsCleared;

// A rough check that SafeFile uses to tell a good copy from a bad one. It looks only at the two
// ends: "{\"lev" fails for want of a closing brace, and so does empty data.
bool IsJson(const QByteArray& data) {
    return data.startsWith('{') && data.endsWith('}');
}

TEST_F(SafeFileTest, AnAtomicWriteFailingAtAnyStepLeavesTheOldFileWhole) {
    const QString path = File("boosterData.json");
    ASSERT_TRUE(platform::WriteFileAtomic(path, "{\"coins\":1}"));
    for (int step = 1;; ++step) {
        DiskFaults::Get().FailWrite(step);
        platform::WriteResult result = platform::WriteFileAtomic(path, "{\"coins\":2}");
        DiskFaults::Get().Clear();
        // Either the whole new text or the whole old one, and it must agree with the reported
        // result.
        EXPECT_EQ(Contents(path), result ? "{\"coins\":2}" : "{\"coins\":1}") << "failing step " << step;
        if (result) break;
        // The message has to name the file that could not be written.
        EXPECT_TRUE(result.error.contains("boosterData.json")) << result.error.toStdString();
        ASSERT_LT(step, 10);
    }
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"boosterData.json"});
}

TEST_F(SafeFileTest, AFullOrReadOnlyDiskIsReported) {
    const QString path = File("turndata.json");
    for (bool full : {true, false}) {
        DiskFaults::Get().SetFull(full);
        DiskFaults::Get().SetReadOnly(!full);
        platform::WriteResult result = platform::WriteFileAtomic(path, "{}");
        DiskFaults::Get().Clear();
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.error.contains(full ? "space" : "read-only")) << result.error.toStdString();
        // A refused first write must not leave even an empty file under the real name.
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST_F(SafeFileTest, ADamagedFileIsSetAsideAndThePreviousCopyRead) {
    SafeFile file(File("leveldata.json"), IsJson);
    ASSERT_TRUE(file.Write("{\"level\":1}"));
    // The second write keeps the first as the previous copy, which is what the damaged rounds fall
    // back to.
    ASSERT_TRUE(file.Write("{\"level\":2}"));
    EXPECT_EQ(file.Read(), QByteArray("{\"level\":2}"));

    // Two rounds show that reading the previous copy does not use it up.
    for (int damage = 1; damage <= 2; ++damage) {
        // Written past SafeFile, so the previous copy stays as it was.
        platform::WriteFileAtomic(file.path(), "{\"lev");  // torn by something outside the game
        EXPECT_EQ(file.Read(), QByteArray("{\"level\":1}")) << "damage " << damage;
    }
    // Both damaged copies are kept under names of their own.
    const QStringList aside = QDir(dir.path()).entryList({"leveldata.json.damaged-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 2);
    for (const QString& name : aside) EXPECT_EQ(Contents(dir.filePath(name)), "{\"lev");

    // The game goes on: the next write starts a good file again.
    ASSERT_TRUE(file.Write("{\"level\":3}"));
    EXPECT_EQ(file.Read(), QByteArray("{\"level\":3}"));
}

TEST_F(SafeFileTest, NoGoodCopyReadsAsNothing) {
    SafeFile file(File("boosterData.json"), IsJson);
    EXPECT_FALSE(file.Read());
    // An empty file fails IsJson, and with no previous copy there is nothing to return.
    platform::WriteFileAtomic(file.path(), "");
    EXPECT_FALSE(file.Read());
    // The bad file has been moved out of the way, so the path is free again.
    EXPECT_FALSE(QFile::exists(file.path()));
}

}  // namespace
