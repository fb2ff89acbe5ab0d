#pragma once
// A phone for service tests: a data folder of its own, a cloud file that other phones may share, and frames
// stepped by hand.
#include <QDir>
#include <QString>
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
