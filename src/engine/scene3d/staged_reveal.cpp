#include "engine/scene3d/staged_reveal.h"

#include <QPointer>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick3D/QQuick3DObject>
#include <algorithm>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/frame.h"
#include "engine/runtime/lifecycle.h"

namespace engine {
namespace {

// The frames after a scene shows in which what its views are given is held back, and the frames each
// lot of it is spread over.
constexpr int kOpeningFrames = 12;
constexpr int kSpreadFrames = 6;
// The most models one held part may hold before its children are spread instead.
constexpr int kMostModelsInPart = 6;

// A part waiting to show, with the opacity it shows at and the frame it shows in.
struct Held {
    QPointer<QObject> part;
    double opacity = 1;
    int64_t frame = 0;
};

struct Opening {
    std::vector<QPointer<QQuick3DObject>> scenes;
    std::set<const QObject*> known;
    // The looks shown or held for a batch of this opening so far, and the frames that bring one first.
    std::unordered_set<QString> looks;
    std::set<int64_t> framesWithNewLook;
    std::unordered_map<const QObject*, QString> lookOf;
    std::vector<Held> held;
    int64_t frame = 0;  // counted at the end of each
    int framesLeft = 0;
    // The tree that wakes in this frame, left out of the frame's drawing.
    QPointer<QQuickItem> waking;
    QPointer<QQuickItem> leftOut;
};

Opening& opening() {
    static Opening o;
    return o;
}

int ModelsIn(const QQuick3DObject* node) {
    int count = node->inherits("QQuick3DModel") ? 1 : 0;
    for (const QQuick3DObject* child : node->childItems()) count += ModelsIn(child);
    return count;
}

double Opacity(const QObject* node) {
    return node->property("opacity").toDouble();
}

// The properties of a built-in material that choose among its shaders: its lighting and blending, and the
// maps that it lays on.
constexpr const char* kLookProperties[] = {
    "lighting",   "vertexColorsEnabled", "alphaMode",      "blendMode",    "baseColorMap",
    "diffuseMap", "emissiveMap",         "normalMap",      "metalnessMap", "roughnessMap",
    "opacityMap", "specularMap",         "occlusionMap",   "bumpMap",      "specularReflectionMap",
    "heightMap",  "clearcoatMap",        "transmissionMap"};
// Those of a custom material: its shaders.
constexpr const char* kCustomLookProperties[] = {"vertexShader", "fragmentShader", "shadingMode"};

// What decides the shaders that the renderer builds for a material, as far as its properties show it: its
// kind, and a custom material's shaders or which maps and switches a built-in one has set. Read once for
// each material of an opening.
const QString& MaterialLook(const QObject* material) {
    auto [at, fresh] = opening().lookOf.try_emplace(material);
    if (!fresh) return at->second;
    const bool custom = material->inherits("QQuick3DCustomMaterial");
    QString& look = at->second;
    look = custom ? "custom" : material->metaObject()->className();
    auto add = [&look, material](const char* name) {
        const QVariant value = material->property(name);
        if (value.metaType().flags() & QMetaType::PointerToQObject)
            look += value.value<QObject*>() ? '|' + QString(name) : QString();
        else
            look += '|' + value.toString();
    };
    if (custom)
        std::ranges::for_each(kCustomLookProperties, add);
    else
        std::ranges::for_each(kLookProperties, add);
    return look;
}

// The looks of a model: its materials', and whether it takes shadows, which its shaders count in.
void ModelLooks(QObject* model, std::set<QString>& looks) {
    const QString shadows = model->property("receivesShadows").toBool() ? "+shadowed" : "";
    const QQmlListReference materials(model, "materials");
    for (qsizetype i = 0; i < materials.count(); ++i)
        if (const QObject* material = materials.at(i)) looks.insert(MaterialLook(material) + shadows);
}

void LooksIn(QQuick3DObject* node, std::set<QString>& looks) {
    if (node->inherits("QQuick3DModel")) ModelLooks(node, looks);
    for (QQuick3DObject* child : node->childItems()) LooksIn(child, looks);
}

// The looks in a 3D tree that this opening has not met yet.
std::set<QString> NewLooksIn(QQuick3DObject* node) {
    std::set<QString> looks;
    LooksIn(node, looks);
    std::erase_if(looks, [](const QString& look) { return opening().looks.contains(look); });
    return looks;
}

// A shown part of a 3D tree that was not there before: its models, and the looks that it brings first.
struct Part {
    QQuick3DObject* node;
    int models;
    std::set<QString> newLooks;
};

// The new parts of a 3D tree, each with at most a few models and at most one new look unless it has no
// children to spread them over, in the order of the tree.
void NewParts(QQuick3DObject* node, std::vector<Part>& parts) {
    for (QQuick3DObject* child : node->childItems()) {
        if (opening().known.count(child) || !child->property("visible").toBool() || Opacity(child) <= 0)
            continue;
        const int models = ModelsIn(child);
        if (models == 0) continue;
        const bool leaf = child->childItems().empty();
        if (models > kMostModelsInPart && !leaf) {
            NewParts(child, parts);
            continue;
        }
        std::set<QString> looks = NewLooksIn(child);
        if (looks.size() <= 1 || leaf)
            parts.push_back({child, models, std::move(looks)});
        else
            NewParts(child, parts);
    }
}

// Waits at no opacity until its batch comes, the first with the next frame.
void Hold(QObject* part, int batch) {
    Opening& o = opening();
    o.held.push_back({part, Opacity(part), o.frame + 1 + batch});
    part->setProperty("opacity", 0.0);
}

// What the views were given since the last look waits at no opacity, spread over the next frames by
// their models, and so that no batch brings more than one look that the opening has not shown yet: the
// shaders that a new look needs are the costliest part of a first drawing.
void HoldNewParts() {
    Opening& o = opening();
    std::vector<Part> parts;
    for (const QPointer<QQuick3DObject>& scene : o.scenes)
        if (scene) NewParts(scene, parts);
    int total = 0;
    for (const Part& part : parts) total += part.models;
    int before = 0, batch = 0;
    for (Part& part : parts) {
        batch = std::max(batch, before * kSpreadFrames / std::max(1, total));
        before += part.models;
        std::erase_if(part.newLooks, [&o](const QString& look) { return o.looks.contains(look); });
        if (!part.newLooks.empty()) {
            while (o.framesWithNewLook.contains(o.frame + 1 + batch)) ++batch;
            o.framesWithNewLook.insert(o.frame + 1 + batch);
            o.looks.insert(part.newLooks.begin(), part.newLooks.end());
        }
        o.known.insert(part.node);
        QObject::connect(part.node, &QObject::destroyed, [](QObject* gone) { opening().known.erase(gone); });
        Hold(part.node, batch);
    }
}

void ShowLeftOut() {
    Opening& o = opening();
    if (o.leftOut) o.leftOut->setVisible(true);
    o.leftOut = nullptr;
}

// The waking tree is hidden only between the game's frame and the next, while the window draws: the game
// never sees it inactive. An item's first drawing cannot leave it out by its opacity, which the renderer
// reads only after it has drawn the views.
void LeaveOutOfDrawing() {
    Opening& o = opening();
    QQuickItem* tree = o.waking;
    o.waking = nullptr;
    if (!tree || !tree->isVisible() || !tree->window()) return;
    tree->setVisible(false);
    o.leftOut = tree;
    QObject::connect(
        tree->window(), &QQuickWindow::frameSwapped, tree,
        [tree] {
            if (opening().leftOut == tree) ShowLeftOut();
        },
        Qt::SingleShotConnection);
}

void RevealDue() {
    ShowLeftOut();
    Opening& o = opening();
    std::erase_if(o.held, [&o](const Held& held) {
        if (held.frame > o.frame) return false;
        // A part that the game faded meanwhile keeps the game's opacity.
        if (held.part && Opacity(held.part) == 0) held.part->setProperty("opacity", held.opacity);
        return true;
    });
}

void EndFrame() {
    Opening& o = opening();
    if (o.framesLeft > 0) {
        HoldNewParts();
        if (--o.framesLeft == 0)
            o.scenes.clear(), o.known.clear(), o.looks.clear(), o.framesWithNewLook.clear(), o.lookOf.clear();
    }
    ++o.frame;
}

}  // namespace

void RevealViewsInStages(QObject* root) {
    static const bool stepping = [] {
        OnEveryFrame(FramePhase::Services, [] { RevealDue(); });
        // Before the frame's destruction, whose last drawing of a dying view would draw the waking tree.
        OnEveryFrame(FramePhase::LateUpdate, [] { LeaveOutOfDrawing(); });
        OnEveryFrame(FramePhase::EndOfFrame, [] { EndFrame(); });
        return true;
    }();
    (void)stepping;
    Opening& o = opening();
    bool views = false;
    ForEachNode(root, [&o, &views](QObject* node) {
        auto* view = qobject_cast<QQuickItem*>(node);
        if (!view || !view->inherits("QQuick3DViewport") || !view->window() || !view->window()->isExposed())
            return;
        auto* scene = qobject_cast<QQuick3DObject*>(view->property("scene").value<QObject*>());
        if (!scene) return;
        o.scenes.emplace_back(scene);
        o.framesLeft = kOpeningFrames;
        views = true;
    });
    // The frame that wakes the scene draws none of it: its first drawing comes with the next.
    if (views) o.waking = qobject_cast<QQuickItem*>(root);
    HoldNewParts();
}

}  // namespace engine
