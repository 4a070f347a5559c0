#include "VTLQSvgItem.h"

#include <QFile>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace VTLQtLib {

namespace {

// The text of the first <title> among the children of the root element.
QString documentTitle(const QByteArray& document)
{
    QXmlStreamReader reader(document);
    if (!reader.readNextStartElement())
        return QString();
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("title"))
            return reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        reader.skipCurrentElement();
    }
    return QString();
}

} // namespace

VTLQSvgItem::VTLQSvgItem(QObject* rendererParent) : m_renderer(new QSvgRenderer(rendererParent)) {}

bool VTLQSvgItem::loadSvg(const QString& path)
{
    QFile file(path);
    const QByteArray document = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (!m_renderer->load(document))
        return false;
    m_title = documentTitle(document);
    prepareGeometryChange();
    m_bounds = QRectF(QPointF(0, 0), QSizeF(m_renderer->defaultSize()));
    update();
    return true;
}

QRectF VTLQSvgItem::boundingRect() const
{
    return m_bounds;
}

void VTLQSvgItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    m_renderer->render(painter, m_bounds);
}

} // namespace VTLQtLib
