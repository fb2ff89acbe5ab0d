#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QThread>
#include <mutex>
#include <vector>

#include "engine/runtime/templates.h"
#include "support/game.h"

namespace {

struct Expected {
    QString text;
    int seen = 0;
};
std::mutex mutex;
std::vector<Expected> expected;

// What the offscreen platform says about the machine, not about the game.
bool Environment(const QString& message) {
    return message.contains("XDG_RUNTIME_DIR") || message.contains("propagateSizeHints");
}

// Any warning of Qt, QML or the game fails the running test, unless the test expects it.
void OnMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtDebugMsg || type == QtInfoMsg || Environment(message)) return;
    {
        std::lock_guard lock(mutex);
        for (auto& e : expected)
            if (message.contains(e.text)) return void(++e.seen);
    }
    // Google Test records failures from the main thread only; Qt's own threads still print theirs.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        ADD_FAILURE() << "Unexpected warning: " << message.toStdString();
}

}  // namespace

namespace test {
ExpectWarning::ExpectWarning(QString text) {
    std::lock_guard lock(mutex);
    index = expected.size();
    expected.push_back({std::move(text)});
}
ExpectWarning::~ExpectWarning() {
    std::lock_guard lock(mutex);
    expected.resize(index);
}
int ExpectWarning::seen() const {
    std::lock_guard lock(mutex);
    return expected[index].seen;
}
}  // namespace test

// Every test runs inside one application on Qt's offscreen platform: no display or sound card is needed.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    qInstallMessageHandler(OnMessage);
    QGuiApplication app(argc, argv);
    const engine::QmlEngineLifetime qmlEngine;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
