#pragma once
// Loading templates, shared by Instantiate and the scene loader.
#include <QString>

class QQmlComponent;
class QObject;

namespace engine {
// The component of a template, loaded once; asynchronous loads compile in the background.
QQmlComponent* TemplateComponent(const QString& templateName, bool async);
// Throws BindError with the component's errors when it failed.
void ThrowIfBroken(QQmlComponent* c);
// Wakes what an instance holds, deleting the instance if a behaviour's field does not bind.
void WakeOrDiscard(QObject* object);
}  // namespace engine
