#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <vector>

class QWidget;

namespace VTLQBench {

// One element of the generated window: a container or a button, where it ends up in its
// parent, and the geometry keys the description gives it to get there.
struct BenchNode {
    enum Kind { Container, Button };
    Kind kind = Container;
    QString name;
    QString text;            // buttons only
    QRect geometry;          // final geometry in the parent
    QByteArray geometryKeys; // JSON members: fixed "x", "y", "w", "h", or "w", "h" and a "layout"
    std::vector<BenchNode> children;
};

// The window the tree is built in.
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 800;

// A margin-laid-out root holding `panels` fixed panels (8 to a row), each holding 4 anchored
// quarters of 30 buttons (fixed, anchored to the far corner, or stretched by "r"): 125
// elements a panel, 5,001 elements with the 40 panels of the window.
constexpr int kWindowPanels = 40;
BenchNode benchTree(int panels = kWindowPanels);
int nodeCount(const BenchNode& node);

// The tree as a window description, and as a Designer .ui file of QWidget and QPushButton
// with the final geometries.
QByteArray descriptionJson(const BenchNode& root);
QByteArray uiFile(const BenchNode& root);

// The same library controls with the same text and geometry, made directly in C++.
QWidget* buildDirectly(const BenchNode& root, QWidget* window);

// Geometries of every widget below `widget`, depth first in child order, and of the tree.
std::vector<QRect> widgetGeometries(const QWidget* widget);
std::vector<QRect> nodeGeometries(const BenchNode& node);

} // namespace VTLQBench
