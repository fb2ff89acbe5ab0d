// What a start must survive: the game killed at random moments of play, every stored file damaged in turn,
// and a disk that is full or read-only. Each time the next start shows the game, and the map can be
// reached; what was saved whole before the damage is still there.
#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QThread>

#include "platform/store/disk_faults.h"
#include "shell/user_interface.h"
#include "soak_fixture.h"

namespace soak {
namespace {

// Left in the folder by the killed side when its random play signed the player out.
constexpr const char* kSignedOut = "soak-signed-out";

// A folder whose player has played the first match and reached the map.
class SoakStoredGame : public SoakTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Launch());
        ASSERT_TRUE(PlayAsGuest());
        ASSERT_TRUE(ReachMap()) << Describe();
        name = UserInterface::instance()->runTimeData()->_name;
        Quit();
    }
    // The files the game stored, by their paths below the folder.
    QStringList StoredFiles() const {
        QStringList files;
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = QDir(dir.path()).relativeFilePath(it.next());
            if (!path.endsWith(".lock")) files << path;
        }
        files.sort();
        return files;
    }
    static void CopyFolder(const QString& from, const QString& to) {
        QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
            QDir().mkpath(QFileInfo(target).path());
            if (!source.endsWith(".lock")) QFile::copy(source, target);
        }
    }
    // The next start shows the game and leads to the map, still as the player who saved.
    void ExpectStartKeepsThePlayer(const QString& folder, const std::string& what) {
        ASSERT_TRUE(Launch(folder)) << what;
        EXPECT_FALSE(Shows(ScreenNames::Login)) << what << ": the saved player was lost";
        EXPECT_TRUE(ReachMap()) << what << ": " << Describe();
        if (UserInterface* hub = UserInterface::instance()) {
            EXPECT_EQ(hub->runTimeData()->_name, name) << what;
        }
        Quit();
    }
    // The sign-outs from the profile the analytics log of the folder holds: a kill between the sign-out and
    // the killed side's own note of it leaves this one.
    int SignOutsLogged() const {
        QFile log(QDir(dir.path()).filePath("analytics.log"));
        return log.open(QIODevice::ReadOnly) ? int(log.readAll().count("user_profile_logout")) : 0;
    }
    QString name;
};

// Damage of one kind: emptied, cut short, bytes changed, or replaced by noise.
QByteArray Damaged(QByteArray data, int kind, engine::Random& chance) {
    switch (kind % 4) {
        case 0: return {};
        case 1: return data.left(chance.Range(0, int(data.size())));
        case 2:
            for (int i = 0, n = chance.Range(1, 9); i < n && !data.isEmpty(); ++i)
                data[chance.Range(0, int(data.size()))] = char(chance.Range(0, 256));
            return data;
        default: {
            QByteArray noise(chance.Range(1, 4096), '\0');
            for (char& c : noise) c = char(chance.Range(0, 256));
            return noise;
        }
    }
}

TEST_F(SoakStoredGame, EachDamagedFileStillStartsAndLeadsToTheMap) {
    const QStringList files = StoredFiles();
    ASSERT_FALSE(files.isEmpty());
    const int cases = std::max(int(files.size()), 8 * Scale());
    for (int c = 0; c < cases; ++c) {
        QTemporaryDir copy;
        CopyFolder(dir.path(), copy.path());
        const QString& file = files[c % files.size()];
        QFile stored(QDir(copy.path()).filePath(file));
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        const QByteArray damaged = Damaged(stored.readAll(), c / int(files.size()) + c, chance);
        stored.close();
        ASSERT_TRUE(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
        stored.write(damaged);
        stored.close();
        test::ExpectWarning anyWarning("");  // a damaged file may be reported; it must not stop the game
        ASSERT_TRUE(Launch(copy.path())) << file.toStdString() << " damaged, case " << c;
        EXPECT_TRUE(ReachMap()) << file.toStdString() << " damaged, case " << c << ": " << Describe();
        Quit();
        if ((c + 1) % 25 == 0) std::printf("%d of %d damage cases\n", c + 1, cases), std::fflush(stdout);
    }
}

TEST_F(SoakStoredGame, AFullOrReadOnlyDiskStillStartsAndKeepsThePlayer) {
    for (const bool full : {true, false}) {
        platform::DiskFaults::Get().SetFull(full);
        platform::DiskFaults::Get().SetReadOnly(!full);
        test::ExpectWarning anyWarning("");
        ExpectStartKeepsThePlayer(dir.path(), full ? "a full disk" : "a read-only disk");
        platform::DiskFaults::Get().Clear();
    }
    ExpectStartKeepsThePlayer(dir.path(), "the disk mended");
}

// Killed while it plays, at random moments: the next start shows the game and keeps the player.
TEST_F(SoakStoredGame, KilledAtRandomMomentsTheNextStartKeepsThePlayer) {
    const int kills = 3 * Scale();
    int signOuts = 0;
    for (int k = 0; k < kills; ++k) {
        const int signOutsBefore = SignOutsLogged();
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("SOAK_FOLDER", dir.path());
        env.insert("SOAK_SEED", QString::number(Seed() * 1000 + uint64_t(k)));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.setStandardOutputFile(QProcess::nullDevice());
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=SoakTest.DISABLED_PlaysOnItsFolderUntilKilled",
                     "--gtest_also_run_disabled_tests"});
        ASSERT_TRUE(child.waitForStarted());
        QThread::msleep(ulong(chance.Range(500, 6000)));
        child.kill();
        child.waitForFinished();
        // A player whom the killed run's random taps signed out may start at the login, as chosen; the
        // next one plays on. Any other start keeps the player who saved.
        const std::string what = "after kill " + std::to_string(k + 1);
        const bool signedOut =
            QFile::remove(QDir(dir.path()).filePath(kSignedOut)) || SignOutsLogged() > signOutsBefore;
        ASSERT_TRUE(Launch(dir.path())) << what;
        const bool atLogin = Shows(ScreenNames::Login);
        signOuts += signedOut && atLogin;
        EXPECT_TRUE(signedOut || !atLogin) << what << ": the saved player was lost";
        EXPECT_TRUE(ReachMap()) << what << ": " << Describe();
        if (UserInterface* hub = UserInterface::instance()) {
            if (!atLogin) {
                EXPECT_EQ(hub->runTimeData()->_name, name) << what;
            }
            name = hub->runTimeData()->_name;
        }
        Quit();
        if ((k + 1) % 10 == 0)
            std::printf("%d of %d kills, %d after a sign-out\n", k + 1, kills, signOuts), std::fflush(stdout);
    }
}

}  // namespace

// The killed side of the trial above: plays on the folder it is given as long as it lives.
TEST_F(SoakTest, DISABLED_PlaysOnItsFolderUntilKilled) {
    const QString folder = qEnvironmentVariable("SOAK_FOLDER");
    ASSERT_TRUE(Launch(folder));
    for (int i = 0; i < 100000; ++i) {
        if (i % 200 == 0) ReachMap(120);
        RandomAction();
        if (Shows(ScreenNames::Login)) {
            QFile mark(QDir(folder).filePath(kSignedOut));
            if (!mark.exists() && mark.open(QIODevice::WriteOnly)) mark.close();
        }
    }
}

}  // namespace soak
