# Lays out `content/` beside the program: everything that it loads at run time. A package ships this folder.
set(content ${PROJECT_BINARY_DIR}/content)
file(MAKE_DIRECTORY ${content}/shaders)
foreach(folder assets data src)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${content}/${folder} SYMBOLIC)
endforeach()

# One QML module holds every template, so a template is known by its file name wherever it lies.
file(GLOB_RECURSE templates CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} src/*.qml)
set(qmldir "module Tolvane\nimport Tolvane.Engine\n")
foreach(template ${templates})
    cmake_path(GET template STEM name)
    if(DEFINED template_named_${name})
        message(FATAL_ERROR "${template} and ${template_named_${name}} have the same name")
    endif()
    set(template_named_${name} ${template})
    file(STRINGS ${template} is_singleton REGEX "^pragma Singleton")
    if(is_singleton)
        string(APPEND qmldir "singleton ")
    endif()
    string(APPEND qmldir "${name} 1.0 ../../${template}\n")
endforeach()
file(CONFIGURE OUTPUT ${content}/qml/Tolvane/qmldir CONTENT "${qmldir}")

# 2D shaders are baked; Quick 3D reads its `.glsl` snippets from source.
file(GLOB_RECURSE shaders CONFIGURE_DEPENDS src/*.frag src/*.vert)
foreach(shader ${shaders})
    cmake_path(GET shader FILENAME name)
    add_custom_command(
        OUTPUT ${content}/shaders/${name}.qsb
        COMMAND Qt6::qsb --glsl "100es,120,150" --batchable -o ${content}/shaders/${name}.qsb ${shader}
        DEPENDS ${shader}
        VERBATIM)
    list(APPEND baked_shaders ${content}/shaders/${name}.qsb)
endforeach()
add_custom_target(shaders DEPENDS ${baked_shaders})
add_dependencies(tolvane shaders)
