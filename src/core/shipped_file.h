#pragma once
// Reading the game's shipped files: a file that is missing or does not parse stops the start with its path
// and the reason.
#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>

QByteArray ReadShippedFile(const QString& path);
nlohmann::ordered_json ReadShippedJson(const QString& path);
