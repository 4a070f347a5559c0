#pragma once

#include <QGraphicsItem>

class QSvgRenderer;

namespace VTLQtLib {

// Draws one SVG document at its default size.
class VTLQSvgItem : public QGraphicsItem {
public:
    // The renderer becomes a QObject child of `rendererParent`.
    explicit VTLQSvgItem(QObject* rendererParent);

    // Loads the document; on failure nothing changes and the result is false.
    bool loadSvg(const QString& path);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QSvgRenderer* m_renderer;
    QRectF m_bounds;
};

} // namespace VTLQtLib
