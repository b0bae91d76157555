# Every source folder is one target, named after its path: zudu/editors is zudu_editors. ZuduComponents is two
# (ZuduComponents_session and ZuduComponents_records), and platform/jethelper and platform/player are the programs
# kestrova-jet-dump and kestrova-player.

# A folder may include only itself and the folders before it in this list.
set(KESTROVA_LAYERS
    platform/base platform/database platform/jet platform/jethelper platform/outlook platform/desktop platform/player
    ZuduComponents ZuduIO
    zudu/common zudu/printing zudu/editors zudu/calendar zudu/reminders zudu/telephony zudu/search
    zudu/exchange zudu/tools zudu/frame zudu/commands zudu/mainwindow)

add_custom_target(check_includes ALL
    COMMAND ${CMAKE_COMMAND} "-DLAYERS=${KESTROVA_LAYERS}" -P cmake/CheckIncludes.cmake
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)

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

# The sources of a folder's target, which is built only once the layer check has passed.
function(kestrova_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    add_dependencies(${target} check_includes)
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
