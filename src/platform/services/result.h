#pragma once
// What an outside service answers: done, failed with a reason, or cancelled. Completions always arrive on a
// later frame, on the main thread.
#include <QString>
#include <functional>
#include <utility>
#include <variant>

namespace platform {

enum class Status { Ok, Failed, Cancelled };

struct Nothing {};

template <class T = Nothing>
struct Result {
    Status status = Status::Ok;
    T value{};
    QString error;

    bool ok() const { return status == Status::Ok; }
    bool failed() const { return status == Status::Failed; }
    bool cancelled() const { return status == Status::Cancelled; }

    static Result Done(T v = {}) { return {Status::Ok, std::move(v), {}}; }
    static Result Failure(QString why) { return {Status::Failed, {}, std::move(why)}; }
    static Result Cancel() { return {Status::Cancelled, {}, {}}; }
};

template <class T = Nothing>
using Completion = std::function<void(Result<T>)>;

}  // namespace platform
