#pragma once
// A board's cells as the board drawings take them: their places on the ground and their kinds.
#include <QString>
#include <QVariantList>

// One map per cell: x and z on the ground, seat, lane and kind; empty when the board cannot be read.
QVariantList BoardCells(const QString& arena);
