#include "VTLQLabel.h"

#include "VTLQControlDefinitions.h"
#include "VTLQJson.h"
#include "VTLQPainting.h"

#include <QFontMetrics>

namespace VTLQtLib {

template class VTLQControl<QLabel, VTLQLabelImpl>;

namespace {
constexpr int kNoEliding = Qt::ElideNone;
}

VTLQLabelImpl::VTLQLabelImpl(QWidget* owner) : VTLQControlBaseImpl(owner) {}

bool VTLQLabelImpl::readElement(const Json::Value& element)
{
    const bool loaded = loadProperties(element);
    readStyles(element, {VTLQStyleSlot::single(0, fontStyle)});
    if (const Json::Value* attr = jsonMember(element, "attr")) {
        if (jsonReadText(*attr, "text", fullText))
            static_cast<QLabel*>(widget)->setText(fullText);
    }
    applyFontStyle();
    return loaded;
}

void VTLQLabelImpl::applyFontStyle()
{
    auto* label = static_cast<QLabel*>(widget);
    label->setFont(fontOf(fontStyle));
    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(fontStyle.colour));
    label->setPalette(palette);
    label->setAlignment(Qt::Alignment(alignmentOf(fontStyle)));
}

void VTLQLabelImpl::elide()
{
    if (fontStyle.elideMode == kNoEliding)
        return;
    const QFontMetrics metrics(fontOf(fontStyle));
    const QString shown = metrics.elidedText(fullText, Qt::TextElideMode(fontStyle.elideMode), widget->width());
    static_cast<QLabel*>(widget)->setText(shown);
}

VTLQLabel::VTLQLabel(QWidget* parent) : VTLQControl(parent)
{
    setText(d()->fullText);
}

void VTLQLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    d()->elide();
}

} // namespace VTLQtLib
