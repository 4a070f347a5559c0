/*
 * Generates a synthetic window of containers and buttons, then renders that one tree three ways:
 * as a JSON window description, as a Designer .ui file with final geometries, and as library
 * widgets built directly. Each node carries both its final geometry and the JSON keys meant to
 * lead a loader there, so a loaded window can be checked against the tree. benchTree numbers all
 * nodes with one running serial, making names unique within a tree. The geometry walkers flatten a
 * widget hierarchy and a node tree in the same depth-first pre-order. widgetGeometries leaves out
 * the widget it is given, while nodeGeometries starts with the node itself, so the widget passed
 * in must be the parent of the one built from the root.
 */
#include "VTLQBenchTree.h"

#include "VTLQContainer.h"
#include "VTLQPushButton.h"

#include <QWidget>

namespace VTLQBench {

namespace {

// kPanelStep is the panel size plus an 8-pixel gap between neighbouring panels.
constexpr int kColumns = 8; // panels in a row of the root
constexpr int kPanelSize = 150, kPanelStep = 158;
// Quarters on the far side sit at 150 - 2 - 70 = 78, so the two quarters of a row sit at 2 and 78,
// with 6 pixels between them.
constexpr int kQuarterSize = 70, kQuarterInset = 2;
// 30 buttons in rows of 5 make 6 rows. Cells of 13x10 with 1 pixel between span 5*14-1 = 69 by
// 6*11-1 = 65, inside the 70-pixel quarter.
constexpr int kButtonsPerQuarter = 30, kButtonsPerRow = 5;
constexpr int kButtonWidth = 13, kButtonHeight = 10;

QByteArray number(int value)
{
    return QByteArray::number(value);
}

// For QRect(10, 10, 150, 150) this gives "x": 10, "y": 10, "w": 150, "h": 150.
QByteArray fixedKeys(const QRect& r)
{
    return "\"x\": " + number(r.x()) + ", \"y\": " + number(r.y()) + ", \"w\": " + number(r.width()) +
           ", \"h\": " + number(r.height());
}

// Anchored by alignment codes; x and y are the offsets the codes take.
QByteArray anchoredKeys(const QSize& size, int hor, int ver, int x, int y)
{
    return "\"w\": " + number(size.width()) + ", \"h\": " + number(size.height()) +
           ", \"layout\": {\"type\": 0, \"hor\": " + number(hor) + ", \"ver\": " + number(ver) +
           ", \"x\": " + number(x) + ", \"y\": " + number(y) + "}";
}

// Button i of a quarter: a grid cell, reached three ways in turn.
BenchNode button(int index, int serial)
{
    // Index 7 lands in column 2, row 1, giving x 28 and y 11.
    const QRect cell((index % kButtonsPerRow) * (kButtonWidth + 1), (index / kButtonsPerRow) * (kButtonHeight + 1),
                     kButtonWidth, kButtonHeight);
    BenchNode node;
    node.kind = BenchNode::Button;
    node.name = QStringLiteral("b%1").arg(serial);
    node.text = QStringLiteral("Button %1").arg(serial);
    node.geometry = cell;
    switch (index % 3) {
    case 0: node.geometryKeys = fixedKeys(cell); break;
    case 1:
        // The offsets are gaps to the quarter's right and bottom edges. For index 7, right() is 40
        // and bottom() is 20, so x is 70-40-1 = 29 and y is 70-20-1 = 49.
        node.geometryKeys =
            anchoredKeys(cell.size(), 2, 2, kQuarterSize - cell.right() - 1, kQuarterSize - cell.bottom() - 1);
        break;
    default:
        // Only the height, the left and top offsets and "r" (the gap to the quarter's right edge)
        // are given, leaving the width to follow from x and r; geometry still records the 13-pixel
        // cell.
        node.geometryKeys = "\"h\": " + number(kButtonHeight) +
                            ", \"layout\": {\"type\": 0, \"x\": " + number(cell.x()) + ", \"y\": " + number(cell.y()) +
                            ", \"r\": " + number(kQuarterSize - cell.right() - 1) + "}";
        break;
    }
    return node;
}

// Quarter q of a panel, anchored to the panel's corner q.
BenchNode quarter(int q, int& serial)
{
    // Corners in reading order: q 0 gives codes (0,0), 1 gives (2,0), 2 gives (0,2), 3 gives
    // (2,2). A code of 2 also picks the far edge for the geometry, and the inset is the offset in
    // every case.
    const int hor = (q % 2) * 2, ver = (q / 2) * 2;
    const int far = kPanelSize - kQuarterInset - kQuarterSize;
    BenchNode node;
    // The quarter takes its serial before its buttons take theirs, so q0 is followed by b1 to b30.
    node.name = QStringLiteral("q%1").arg(serial++);
    node.geometry = QRect(hor ? far : kQuarterInset, ver ? far : kQuarterInset, kQuarterSize, kQuarterSize);
    node.geometryKeys = anchoredKeys(node.geometry.size(), hor, ver, kQuarterInset, kQuarterInset);
    for (int i = 0; i < kButtonsPerQuarter; ++i)
        node.children.push_back(button(i, serial++));
    return node;
}

BenchNode panel(int index, int& serial)
{
    BenchNode node;
    node.name = QStringLiteral("p%1").arg(serial++);
    // Panel 9 of 8 columns falls in column 1, row 1, at (168, 168).
    node.geometry =
        QRect(10 + (index % kColumns) * kPanelStep, 10 + (index / kColumns) * kPanelStep, kPanelSize, kPanelSize);
    node.geometryKeys = fixedKeys(node.geometry);
    for (int q = 0; q < 4; ++q)
        node.children.push_back(quarter(q, serial));
    return node;
}

// Siblings are separated by commas with none after the last. Names and text are inserted without
// escaping, which the generated names and text allow.
void appendElement(const BenchNode& node, QByteArray& out)
{
    out += node.kind == BenchNode::Button ? "{\"type\": \"qtbutton\"" : "{\"type\": \"qtcontainer\"";
    out += ", \"name\": \"" + node.name.toUtf8() + "\", " + node.geometryKeys;
    if (node.kind == BenchNode::Button)
        out += ", \"attr\": {\"text\": \"" + node.text.toUtf8() + "\"}";
    if (!node.children.empty()) {
        out += ", \"child\": [\n";
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            appendElement(node.children[i], out);
            out += i + 1 < node.children.size() ? ",\n" : "\n";
        }
        out += "]";
    }
    out += "}";
}

void appendUiWidget(const BenchNode& node, QByteArray& out)
{
    const QRect& r = node.geometry;
    out += QByteArray("<widget class=\"") + (node.kind == BenchNode::Button ? "QPushButton" : "QWidget") +
           "\" name=\"" + node.name.toUtf8() + "\">";
    out += "<property name=\"geometry\"><rect><x>" + number(r.x()) + "</x><y>" + number(r.y()) + "</y><width>" +
           number(r.width()) + "</width><height>" + number(r.height()) + "</height></rect></property>";
    if (node.kind == BenchNode::Button)
        out += "<property name=\"text\"><string>" + node.text.toUtf8() + "</string></property>";
    for (const BenchNode& child : node.children)
        appendUiWidget(child, out);
    out += "</widget>\n";
}

// Non-widget children are skipped together with anything below them.
void appendGeometries(const QWidget* widget, std::vector<QRect>& out)
{
    for (const QObject* child : widget->children()) {
        if (const auto* childWidget = qobject_cast<const QWidget*>(child)) {
            out.push_back(childWidget->geometry());
            appendGeometries(childWidget, out);
        }
    }
}

void appendNodeGeometries(const BenchNode& node, std::vector<QRect>& out)
{
    out.push_back(node.geometry);
    for (const BenchNode& child : node.children)
        appendNodeGeometries(child, out);
}

} // namespace

// The root fills the window and gives only a layout of type 1, with no sizes. The serial restarts
// at 0 on each call, so equal panel counts give identical names.
BenchNode benchTree(int panels)
{
    BenchNode root;
    root.name = QStringLiteral("root");
    root.geometry = QRect(0, 0, kWindowWidth, kWindowHeight);
    root.geometryKeys = "\"layout\": {\"type\": 1}";
    int serial = 0;
    for (int i = 0; i < panels; ++i)
        root.children.push_back(panel(i, serial));
    return root;
}

// Counts the node and all its descendants, so one panel is 1 + 4 * (1 + 30) = 125.
int nodeCount(const BenchNode& node)
{
    int count = 1;
    for (const BenchNode& child : node.children)
        count += nodeCount(child);
    return count;
}

// The root becomes the single element of a window object that carries the window size.
QByteArray descriptionJson(const BenchNode& root)
{
    QByteArray out = "{\"w\": " + number(kWindowWidth) + ", \"h\": " + number(kWindowHeight) + ", \"elements\": [\n";
    appendElement(root, out);
    return out + "]}\n";
}

QByteArray uiFile(const BenchNode& root)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\"><class>Bench</class>\n";
    appendUiWidget(root, out);
    return out + "<resources/><connections/></ui>\n";
}

// Geometry is set straight from node.geometry and geometryKeys are not used. Each child is
// parented to the widget just made, so every widget below the returned one is owned by its parent.
QWidget* buildDirectly(const BenchNode& node, QWidget* parent)
{
    QWidget* widget = nullptr;
    if (node.kind == BenchNode::Button) {
        auto* button = new VTLQtLib::VTLQPushButton(parent);
        button->setText(node.text);
        widget = button;
    } else {
        widget = new VTLQtLib::VTLQContainer(parent);
    }
    widget->setObjectName(node.name);
    widget->setGeometry(node.geometry);
    for (const BenchNode& child : node.children)
        buildDirectly(child, widget);
    return widget;
}

std::vector<QRect> widgetGeometries(const QWidget* widget)
{
    std::vector<QRect> out;
    appendGeometries(widget, out);
    return out;
}

std::vector<QRect> nodeGeometries(const BenchNode& node)
{
    std::vector<QRect> out;
    appendNodeGeometries(node, out);
    return out;
}

} // namespace VTLQBench
