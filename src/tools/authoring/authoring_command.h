#pragma once
// The command-line entry of the authoring tools that change data files:
//   tolvane --tool ListShuffle --data-dir DIR [--seed S]
// shuffles the unlock order of every puzzle that DIR/jigsaw/jigsaw.csv lists (DIR/jigsaw/<notes>.json)
// until 12 of its first 18 pieces lie on the board's border, and writes each order back into its file.
#include <QString>
#include <cstdint>
#include <cstdio>

// The tools this entry runs, by name.
QString AuthoringToolNames();

// Runs the named tool on the data folder; 0 when it did its whole job, 1 with a line on `err` when the
// name is unknown, a file cannot be read or written, or the tool refused.
int RunAuthoringTool(const QString& name, const QString& dataDir, uint64_t seed, std::FILE* out = stdout,
                     std::FILE* err = stderr);
