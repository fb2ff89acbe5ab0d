/*
 * Loads a shipped file whole, resolving its name through engine::DataFile both to open it and to
 * word the error, so the message names the path that was tried.
 */
#include "liveops/shipped_json.h"

#include <QFile>

#include "engine/core/content.h"

void FailShippedData(const QString& dataFile, const std::string& reason) {
    throw std::runtime_error(engine::DataFile(dataFile.toStdString()).toStdString() + ": " + reason);
}

QByteArray ReadShippedData(const QString& dataFile) {
    QFile file(engine::DataFile(dataFile.toStdString()));
    if (!file.open(QIODevice::ReadOnly)) FailShippedData(dataFile, "cannot be read");
    return file.readAll();
}
