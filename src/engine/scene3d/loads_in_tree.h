#pragma once
// Ending what a dying tree's 3D loaders are still making.
//
// A 3D loader that makes its content asynchronously and is deleted while it makes it drops the making
// without telling the QML engine that it ended, so the engine counts it as being made for the rest of the
// program and warns at its end of the items still being created. A loader turned inactive first ends the
// making as the engine expects.
#include <QPointer>
#include <vector>

class QObject;

namespace engine {

// Turns inactive the 3D loaders of the tree that are still making their content.
void StopLoadsInTree(const std::vector<QPointer<QObject>>& subtree);

}  // namespace engine
