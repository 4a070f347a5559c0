#pragma once

#include <QGraphicsItem>
#include <QString>

class QSvgRenderer;

namespace VTLQtLib {

// Draws one SVG document at its default size.
class VTLQSvgItem : public QGraphicsItem {
public:
    // The renderer becomes a QObject child of `rendererParent`.
    explicit VTLQSvgItem(QObject* rendererParent);

    // Loads the document; on failure nothing changes and the result is false.
    bool loadSvg(const QString& path);
    // The document's own title (its root's <title>); empty when it has none.
    QString title() const { return m_title; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QSvgRenderer* m_renderer;
    QRectF m_bounds;
    QString m_title;
};

} // namespace VTLQtLib
