#pragma once
// The picture behind a material's map, by image address: an asset address ("art/board/home_cell"), or a
// file: URL or absolute path as it stands. A drawing (SVG) is drawn with its longer side at drawnSize, a
// bitmap keeps its own size. No address gives one white texel, which a material multiplies in to no effect;
// a missing image warns and gives the same.
#include <QImage>
#include <QString>

namespace engine {

QString ImageFile(const QString& address);
QImage LoadMapImage(const QString& address, int drawnSize);

}  // namespace engine
