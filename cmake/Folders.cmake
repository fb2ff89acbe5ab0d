# Adds every C++ file below the current folder to a target.
function(add_folder_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Third-party headers that nearly every source needs; parsing them once makes a build several times faster.
set(COMMON_HEADERS
    <algorithm> <array> <coroutine> <functional> <map> <memory> <optional> <ranges> <string> <vector>
    <QColor> <QDateTime> <QQuaternion> <QVector2D> <QVector3D> <fmt/format.h> <nlohmann/json.hpp>)
