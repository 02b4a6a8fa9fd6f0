# Precompiled headers. About half of a file's compile time goes on the Qt
# headers it includes; each group of targets below reads them once. The lists
# are the headers most of their files include, not whole modules: a smaller
# precompiled header loads faster, and the engine's files gained the most from
# a short one. The code still includes what it uses: ZIGLET_PCH=OFF builds it
# as before, and the fuzzing build's clang does not use them.
option(ZIGLET_PCH "Precompile the headers most files include" ON)

set(ZIGLET_ENGINE_PCH
    <QByteArray> <QFile> <QHash> <QImage> <QList> <QPainter> <QString> <QStringList>
    <QStringView> <algorithm> <array> <cmath> <functional> <memory> <optional> <span>
    <vector>)
set(ZIGLET_UI_PCH ${ZIGLET_ENGINE_PCH}
    <QApplication> <QDir> <QFileInfo> <QKeyEvent> <QLabel> <QLineEdit> <QMouseEvent>
    <QPixmap> <QPlainTextEdit> <QScrollBar> <QTimer> <QWidget>)

# ziglet_precompile(TARGET HEADERS...) or ziglet_precompile(TARGET REUSE_FROM OTHER):
# the second for targets built with the very same options as OTHER.
function(ziglet_precompile target)
    if(NOT ZIGLET_PCH OR ZIGLET_FUZZ)
        return()
    endif()
    if(ARGV1 STREQUAL "REUSE_FROM")
        target_precompile_headers(${target} REUSE_FROM ${ARGV2})
    else()
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()
