/*
 * Parses a text table into entries and looks experience up by level number. FromDataFile fills
 * rawFile and then calls LoadData, which splits it into levelStats; a lookup before that finds
 * nothing and gives 0.
 */
#include "core/level_system.h"

#include <fmt/format.h>
#include <stdexcept>

#include "core/shipped_file.h"
#include "engine/core/content.h"

namespace {

std::optional<int> ParseInt(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString WithoutBlanks(QString line) {
    // This also drops the carriage return that a Windows line ending leaves after the split on
    // newline.
    line.removeIf([](QChar c) { return c.isSpace(); });
    return line;
}

}  // namespace

int LevelSystem::GetXPForLevel(int level) const {
    // The scan needs no sorted table; if a level appears twice, its first entry wins.
    for (const LevelProgression& entry : levelStats)
        if (entry.levelNumber == level) return entry.xpLevel;
    return 0;
}

std::optional<LevelSystem::ParseError> LevelSystem::LoadData() {
    const QStringList lines = rawFile.split(u'\n');
    // Skipped lines still count, so i + 1 matches the line number in the file.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = WithoutBlanks(lines[i]);
        if (line.isEmpty()) continue;
        const QStringList parts = line.split(u'@');
        if (parts.size() != 2) return ParseError{int(i + 1), "expected level@experience"};
        const auto level = ParseInt(parts[0]);
        const auto xp = ParseInt(parts[1]);
        if (!level || !xp) return ParseError{int(i + 1), "not a whole number"};
        // Entries add to those already there, so a second LoadData on the same object stores each
        // level twice.
        levelStats.emplace_back(*level, *xp);
    }
    return std::nullopt;
}

LevelSystem LevelSystem::FromDataFile(const QString& name) {
    const QString path = engine::DataFile(name.toStdString());
    LevelSystem table;
    table.rawFile = QString::fromUtf8(ReadShippedFile(path));
    if (const auto error = table.LoadData())
        throw std::runtime_error(
            fmt::format("{}:{}: {}", path.toStdString(), error->line, error->reason.toStdString()));
    return table;
}
