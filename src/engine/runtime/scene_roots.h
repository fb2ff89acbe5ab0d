#pragma once
// What the scene manager tells the rest of the runtime.
#include <QObject>
#include <vector>

namespace engine {
// The roots of every loaded scene, then the nodes kept across loads.
std::vector<QObject*> SceneRootObjects();
// Keeps a node through single loads.
void KeepNode(QObject* node);
}  // namespace engine
