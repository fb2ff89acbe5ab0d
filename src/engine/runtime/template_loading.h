#pragma once
// Loading templates, shared by Instantiate and the scene loader.
#include <QString>

#include "engine/runtime/node.h"

class QQmlComponent;
class QObject;

namespace engine {
// The component of a template, loaded once; asynchronous loads compile in the background.
QQmlComponent* TemplateComponent(const QString& templateName, bool async);
// Throws BindError with the component's errors when it failed.
void ThrowIfBroken(QQmlComponent* c);
// Wakes what an instance holds, deleting the instance if a behaviour's field does not bind.
void WakeOrDiscard(QObject* object);
// Places a copy made ahead of the component under the parent (the canvas root when empty) and wakes it
// as a fresh instance would be.
Node WakeMade(QObject* made, const QQmlComponent* c, const Node& parent);
// Has the frame loop incubate what is being made over frames.
void IncubateOverFrames();
}  // namespace engine
