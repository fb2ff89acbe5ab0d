#pragma once
// A QML singleton of the game's module, as the program's QML engine holds it, for C++ that does not name
// its type.
class QObject;

namespace engine {

// The singleton `typeName` of `import Tolvane` ("Theme", "GraphicsSetting"); a fatal error when there is
// none, since every template that uses it would fail.
QObject* QmlSingleton(const char* typeName);

}  // namespace engine
