/*
 * Reads a shipped file whole, or as JSON that keeps its key order, and throws a runtime_error
 * naming the path on failure.
 */
#include "core/shipped_file.h"

#include <fmt/format.h>
#include <QFile>
#include <stdexcept>

QByteArray ReadShippedFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(fmt::format("{}: cannot be read", path.toStdString()));
    return file.readAll();
}

nlohmann::ordered_json ReadShippedJson(const QString& path) {
    // With exceptions off, a syntax error gives a discarded value, which the check below reports
    // with the path.
    auto json = nlohmann::ordered_json::parse(ReadShippedFile(path).toStdString(), nullptr, false);
    if (json.is_discarded()) throw std::runtime_error(fmt::format("{}: not valid JSON", path.toStdString()));
    return json;
}
