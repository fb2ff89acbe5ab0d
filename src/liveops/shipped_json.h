#pragma once
// The live features' shipped data files under data/. A file that is missing or does not read as its record
// throws with the file's path and the reason, so that a malformed shipped file stops the start.
#include <QByteArray>
#include <QString>
#include <stdexcept>
#include <string>

#include "engine/data/record.h"

QByteArray ReadShippedData(const QString& dataFile);
// Throws std::runtime_error "<path>: <reason>".
[[noreturn]] void FailShippedData(const QString& dataFile, const std::string& reason);

template <class T>
T ReadShippedRecord(const QString& dataFile) {
    const QByteArray data = ReadShippedData(dataFile);
    try {
        return engine::FromJsonText<T>(data.toStdString());
    } catch (const std::exception& error) {
        FailShippedData(dataFile, error.what());
    }
}
