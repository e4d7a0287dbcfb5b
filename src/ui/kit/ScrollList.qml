import QtQuick
import Tomewalker

// The rows of a shell::Rows, of which only the visible ones are made. Rows that come or go are made or unmade alone, and
// the others stay as they are. A delegate declares `required property int index`, takes `list.rowWidth` and
// `list.rowHeight` as its size, and `list.row(index)` as its widget.
GridView {
    id: root

    required property Widget widget
    property int columns: 1
    property real rowHeight: 112
    property real spacing: 8
    readonly property bool scrolls: Math.ceil(widget.count / columns) * (rowHeight + spacing) - spacing > height
    readonly property real rowWidth: cellWidth - spacing

    function row(index: int): Widget {
        return widget.row(index)
    }

    objectName: widget.name
    visible: widget.shown
    model: widget.rows
    cellWidth: Math.floor((width + (scrolls ? -16 : 0) + spacing) / columns)
    cellHeight: rowHeight + spacing
    // The view decides how many cells fit from its width, in which the last has no gap after it.
    rightMargin: -spacing
    bottomMargin: -spacing
    cacheBuffer: 0
    // A row that scrolls out of sight is kept and given to a row that comes in: changing what a row shows is about
    // half the work of making it, and a long scroll brings in a view's worth of rows in one frame.
    reuseItems: true
    clip: true
    interactive: scrolls
    pixelAligned: true
    boundsBehavior: Flickable.DragOverBounds
    // Back at the top whenever it is shown again. Not as it hides: its screen is then about to be unloaded, and going
    // back would make the first rows anew for nothing.
    onVisibleChanged: if (visible) positionViewAtBeginning()

    ScrollMark { view: root; visible: root.scrolls }
}
