#pragma once
// A phone for service tests: a data folder of its own, a cloud file that other phones may share, and frames
// stepped by hand.
#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "engine/core/frame.h"
#include "platform/data_folder.h"
#include "platform/embedded/account.h"
#include "platform/services.h"

namespace platform::testing {

struct Phone {
    Phone(const QString& folder, const QString& cloudFile, bool offline = false)
        : data(folder),
          services(ServicesOptions{.dataFolder = data.path(),
                                   .cloudFile = cloudFile,
                                   .shareFolder = QDir(folder).filePath("Pictures"),
                                   .offline = offline}) {}
    DataFolder data;
    Services services;
    HeadlessPresenter& presenter() { return services.headlessPresenter(); }
    // The embedded provider behind an interface, for what only it offers.
    template <class Embedded, class Interface>
    static Embedded& As(Interface& provider) {
        return dynamic_cast<Embedded&>(provider);
    }
    EmbeddedGames& games() { return As<EmbeddedGames>(services.games()); }
};

// Phones on one cloud file in a temporary folder; `phone` is the first of them.
struct PhoneTest : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<Phone> phone = Open();

    std::unique_ptr<Phone> Open(const char* name = "phone", bool offline = false) {
        auto opened = std::make_unique<Phone>(dir.filePath(name), dir.filePath("cloud.sqlite"), offline);
        EXPECT_TRUE(opened->data.ok()) << opened->data.error().toStdString();
        return opened;
    }
    // The first phone's game stops and starts again.
    void Restart(bool offline = false) {
        phone.reset();
        phone = Open("phone", offline);
    }
};

inline void Frames(int count = 1, double seconds = 1.0 / 60) {
    for (int i = 0; i < count; ++i) engine::RunFrame(seconds);
}

// Captures one completion and counts how often it came.
template <class T = Nothing>
struct Answer {
    std::optional<Result<T>> result;
    int calls = 0;
    Completion<T> Take() {
        return [this](Result<T> r) {
            result = std::move(r);
            ++calls;
        };
    }
    bool arrived() const { return calls > 0; }
    Status status() const { return result ? result->status : Status::Failed; }
};

}  // namespace platform::testing
