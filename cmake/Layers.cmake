# Every source folder is one target, named after its path: zudu/editors is zudu_editors. ZuduComponents is two
# (ZuduComponents_session and ZuduComponents_records), and platform/jethelper and platform/player are the programs
# kestrova-jet-dump and kestrova-player.

# A folder may include only itself and the folders before it in this list.
set(KESTROVA_LAYERS
    platform/base platform/database platform/jet platform/jethelper platform/outlook platform/desktop platform/player
    ZuduComponents ZuduIO
    zudu/common zudu/printing zudu/editors zudu/calendar zudu/reminders zudu/telephony zudu/search
    zudu/exchange zudu/tools zudu/frame zudu/commands zudu/mainwindow)

# Compiles every object of `target`, a target of the folder `layer` of the list, through cmake/check-layer.sh, which
# fails an object whose compiler included a file of the tree that lies outside that folder and those before it: in a
# later folder, in tests/ or anywhere else. What counts is what the compiler followed, however it was spelt. Each
# `header` is compiled once more in a file of its own, so that a header is judged by its own folder even where only
# later folders include it.
function(kestrova_layer target layer)
    list(FIND KESTROVA_LAYERS ${layer} place)
    if(place LESS 0)
        message(FATAL_ERROR "${layer} is not in KESTROVA_LAYERS")
    endif()
    math(EXPR count "${place} + 1")
    list(SUBLIST KESTROVA_LAYERS 0 ${count} allowed)
    list(JOIN allowed "\n" allowed)
    file(REAL_PATH ${PROJECT_SOURCE_DIR} root)
    file(REAL_PATH ${PROJECT_BINARY_DIR} build)
    set(rules ${PROJECT_BINARY_DIR}/layers/${target}.rules)
    file(CONFIGURE OUTPUT ${rules} CONTENT "${root}\n${build}\n${layer}\n${allowed}\n")

    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "HEADERS")
    if(arg_HEADERS)
        list(SORT arg_HEADERS)
        list(TRANSFORM arg_HEADERS REPLACE "(.+)" "#include \"\\1\"")
        list(JOIN arg_HEADERS "\n" includes)
        set(headers ${PROJECT_BINARY_DIR}/layers/${target}.headers.cpp)
        file(CONFIGURE OUTPUT ${headers} CONTENT "// Every header of the folder, for the layer check.\n${includes}\n")
        target_sources(${target} PRIVATE ${headers})
    endif()

    # Without ccache there is no launcher to run after the check, and no empty word may stand in its place.
    set(launchers ${PROJECT_SOURCE_DIR}/cmake/check-layer.sh ${rules})
    get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
    if(launcher)
        list(APPEND launchers ${launcher})
    endif()
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${launchers}")
endfunction()

# A target that only holds a precompiled header, for others to reuse.
function(kestrova_precompiled name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;USES")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "// A target needs a source file.\n")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(KESTROVA_CORE_HEADERS
    <algorithm> <functional> <memory> <optional> <span> <variant> <vector>
    <QDateTime> <QDir> <QHash> <QLocale> <QMap> <QObject> <QString> <QStringList> <QVariant>)
set(KESTROVA_WIDGET_HEADERS ${KESTROVA_CORE_HEADERS}
    <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QDialogButtonBox> <QFormLayout>
    <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QMessageBox> <QPainter> <QPushButton> <QTimer> <QTreeView>)
kestrova_precompiled(pch_core HEADERS ${KESTROVA_CORE_HEADERS} USES Qt6::Core)
kestrova_precompiled(pch_widgets HEADERS ${KESTROVA_WIDGET_HEADERS} USES Qt6::Widgets)

# The sources of a folder's target, under the layer check of the folder's place in the list.
function(kestrova_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${folder}/*.h)
    target_sources(${target} PRIVATE ${sources} ${headers} ${PROJECT_BINARY_DIR}/empty.cpp)
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE parent)
    # ZuduComponents and ZuduIO are one folder of the list each, whatever their targets.
    if("${parent}/${folder}" IN_LIST KESTROVA_LAYERS)
        kestrova_layer(${target} ${parent}/${folder} HEADERS ${headers})
    else()
        kestrova_layer(${target} ${parent} HEADERS ${headers})
    endif()
endfunction()

# A folder of the two shared libraries: Qt Core only. The library that links it takes in its objects.
function(kestrova_core_folder folder)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME parent)
    add_library(${parent}_${folder} OBJECT)
    kestrova_sources(${parent}_${folder} ${folder})
    target_link_libraries(${parent}_${folder} PRIVATE Qt6::Core ${ARGN})
    target_precompile_headers(${parent}_${folder} REUSE_FROM pch_core)
endfunction()

# A folder of the program.
function(kestrova_widget_folder folder)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME parent)
    add_library(${parent}_${folder} STATIC)
    kestrova_sources(${parent}_${folder} ${folder})
    target_link_libraries(${parent}_${folder} PUBLIC Qt6::Widgets ${ARGN})
    target_precompile_headers(${parent}_${folder} REUSE_FROM pch_widgets)
    set_target_properties(${parent}_${folder} PROPERTIES AUTOMOC ON)
endfunction()
