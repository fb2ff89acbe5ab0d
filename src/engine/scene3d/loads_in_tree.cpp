#include "engine/scene3d/loads_in_tree.h"

#include <QObject>
#include <QVariant>

namespace engine {
namespace {

// Loader3D's status while it makes its content.
constexpr int kLoading = 2;

}  // namespace

void StopLoadsInTree(const std::vector<QPointer<QObject>>& subtree) {
    for (const QPointer<QObject>& node : subtree)
        if (node && node->inherits("QQuick3DLoader") && node->property("status").toInt() == kLoading)
            node->setProperty("active", false);
}

}  // namespace engine
