/*
 * Lets game code project through Qt Quick 3D cameras and edit the materials of models. A
 * projection first finds the view that shows the camera, then reads the camera's pose for that
 * view's height and works in Qt's 3D space. World points and rays pass through world3d on the way
 * in or out, and the current canvas fit converts between window pixels and canvas points. Material
 * access goes through the model's own list, so a change acts on the objects the model holds.
 */
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick3D/QQuick3DObject>

#include <QQmlListReference>
#include "engine/runtime/canvas.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/lifecycle.h"
#include "engine/runtime/node3d.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/world3d.h"
#include "engine/scene3d/camera.h"

namespace engine {
namespace {

// The view whose camera this is, anywhere in the window: in a scene or instantiated beside them.
QQuickItem* ViewOf(QObject* camera) {
    Runtime* runtime = Runtime::instance();
    if (!runtime) return nullptr;
    QQuickItem* found = nullptr;
    ForEachNode(runtime->window()->contentItem(), [&](QObject* o) {
        // The walk does not stop at a match, so the test on found keeps the first view when
        // several share the camera.
        if (!found && o->inherits("QQuick3DViewport") && o->property("camera").value<QObject*>() == camera)
            found = qobject_cast<QQuickItem*>(o);
    });
    return found;
}

}  // namespace

bool Camera::orthographic() const {
    // Reads the target directly, so an empty handle simply answers false.
    QObject* o = target.data();
    return o && o->inherits("QQuick3DOrthographicCamera");
}

float Camera::fieldOfView() const {
    return Get("fieldOfView").toFloat();
}

void Camera::SetFieldOfView(float degrees) const {
    Set("fieldOfView", double(degrees));
}

QVector3D Camera::WorldToCanvas(QVector3D world) const {
    QObject* camera = Checked("WorldToCanvas");
    QQuickItem* view = camera ? ViewOf(camera) : nullptr;
    if (!view) return {};
    // The engine's own projection: an unshown view has no render state to ask.
    const QSizeF size = view->size();
    const CameraPose pose = ReadCamera(camera, float(size.height()));
    const QVector3D qt = world3d::ToQt(world);
    // The inverse pose takes the point into camera space, where the camera looks along negative z.
    // A point 5 units ahead has z -5 and so depth 5; a negative depth lies behind the camera.
    const float depth = -pose.world.inverted().map(qt).z();
    const auto pixel = WorldToScreen(pose.lens, pose.world, size, qt);
    // With no pixel for the point, x and y are 0 but the depth is still reported.
    if (!pixel) return {0, 0, depth};
    // The pixel is relative to the view, so it is mapped to the scene before the canvas
    // conversion.
    const QVector2D canvas = CurrentCanvas().ToCanvas(view->mapToScene(*pixel));
    return {canvas.x(), canvas.y(), depth};
}

Ray Camera::CanvasRay(QVector2D canvasPoint) const {
    QObject* camera = Checked("CanvasRay");
    QQuickItem* view = camera ? ViewOf(camera) : nullptr;
    if (!view || view->width() <= 0 || view->height() <= 0) return {};
    const QSizeF size = view->size();
    const CameraPose pose = ReadCamera(camera, float(size.height()));
    // Runs the steps of WorldToCanvas backwards: canvas point to window, then into the view's own
    // coordinates.
    const Ray qt =
        ScreenRay(pose.lens, pose.world, size, view->mapFromScene(CurrentCanvas().ToWindow(canvasPoint)));
    return {world3d::FromQt(qt.origin), world3d::FromQt(qt.direction)};
}

std::vector<RayHit> Camera::Pick(QVector2D canvasPoint, const std::vector<PickTarget>& targets) const {
    const Ray ray = CanvasRay(canvasPoint);
    // CanvasRay returns an empty ray when there is no usable view, and that means no hits.
    if (ray.direction.isNull()) return {};
    // CanvasRay answers in game space while the test runs in Qt's, so the ray is converted back
    // here and each hit's point and normal are converted afterwards.
    std::vector<RayHit> hits = RayTest({world3d::ToQt(ray.origin), world3d::ToQt(ray.direction)}, targets);
    for (RayHit& hit : hits) {
        hit.point = world3d::FromQt(hit.point);
        hit.normal = world3d::FromQt(hit.normal);
    }
    return hits;
}

namespace {
std::vector<QObject*> Materials(QObject* model) {
    std::vector<QObject*> out;
    if (!model) return out;
    QQmlListReference list(model, "materials");
    for (qsizetype i = 0; i < list.count(); ++i) out.push_back(list.at(i));
    return out;
}

// The game names material values as shaders do ("_EmissionColor"); one rule maps them for 2D and 3D alike.
void SetShaderValue(QObject* material, const char* name, const QVariant& value) {
    const QByteArray property = ShaderValues::PropertyName(name);
    // The property is looked up first because setProperty on an undeclared name would add a
    // dynamic property to the material.
    if (material->metaObject()->indexOfProperty(property) < 0 || !material->setProperty(property, value))
        qWarning("The material %s has no value %s", material->metaObject()->className(), name);
}
}  // namespace

void Material::SetValue(const char* name, const QVariant& value) const {
    if (QObject* m = Checked("SetValue")) SetShaderValue(m, name, value);
}

QVariant Material::value(const char* name) const {
    QObject* m = Checked("value");
    return m ? m->property(ShaderValues::PropertyName(name)) : QVariant();
}

void MeshView::SetMaterialValue(const char* name, const QVariant& value, int material) const {
    auto materials = Materials(Checked("SetMaterialValue"));
    // A negative index writes to every material. With three materials, 1 writes to the second
    // alone and 3 matches none, without a warning.
    for (int i = 0; i < int(materials.size()); ++i)
        if (material < 0 || material == i) SetShaderValue(materials[size_t(i)], name, value);
}

QVariant MeshView::materialValue(const char* name, int material) const {
    auto materials = Materials(Checked("materialValue"));
    // Reading needs one definite material, so a negative index gives an invalid QVariant here
    // instead of meaning all.
    return material >= 0 && material < int(materials.size())
               ? materials[size_t(material)]->property(ShaderValues::PropertyName(name))
               : QVariant();
}

void MeshView::SetMaterial(const Material& material, int index) const {
    QObject* model = Checked("SetMaterial");
    if (!model || !material) {
        if (model) qWarning("SetMaterial was given no material");
        return;
    }
    QQmlListReference list(model, "materials");
    // A negative index swaps the whole list for this one material, so a model with three ends up
    // with one. Otherwise index 1 replaces the second, and 3 only warns.
    if (index < 0) {
        list.clear();
        list.append(material.object());
    } else if (index < list.count()) {
        list.replace(index, material.object());
    } else {
        qWarning("The model has no material %d to replace", index);
    }
}

Material MeshView::material(int index) const {
    // Goes past Checked to the target; Materials turns a null model into an empty list, so the
    // result is an empty Material.
    auto materials = Materials(target.data());
    return index >= 0 && index < int(materials.size()) ? Material(Node(materials[size_t(index)]))
                                                       : Material();
}

int MeshView::materialCount() const {
    return int(Materials(target.data()).size());
}

}  // namespace engine
