#include "toolkit/controls/Label.h"

#include "toolkit/drawing/PixelGrid.h"

#include <QImage>
#include <QPainter>

namespace wdx {

Label::Label(ControlHost& host, std::string name, int z, int left, int top, int width, int height,
             const Look& look, QString text)
    : Control(host, std::move(name), z, left, top, width, height), m_look(look), m_text(std::move(text)) {}

void Label::setText(const QString& text) {
    if (text != m_text) {
        update([&] { m_text = text; });
        tellHost(Change::Text);
    }
    if (onChange)
        onChange();
}

const QFont& Label::fontAt(qreal devicePixelRatio) const {
    if (devicePixelRatio == 1.0) {
        if (!m_font)
            m_font = fontFor(m_look.font);
        return *m_font;
    }
    if (!m_scaledFont)
        m_scaledFont = fontFor(m_look.font, devicePixelRatio);
    return *m_scaledFont;
}

void Label::paint(QPainter& painter, const QRectF& painted) const {
    const QRectF area = snapToDevicePixels(painter, box());
    if (m_look.ground == Ground::Opaque)
        painter.fillRect(area, m_look.back.toColor());
    const bool bordered = m_look.frame == Frame::Border;
    if (!m_text.isEmpty())
        drawText(painter, bordered ? area.adjusted(1, 1, -1, -1) : area, m_text);
    if (bordered)
        drawPixelFrame(painter, area, 1, Qt::black, painted);
}

void Label::drawText(QPainter& painter, const QRectF& textArea, const QString& text) const {
    painter.save();
    painter.setClipRect(textArea, Qt::IntersectClip);
    painter.setFont(fontAt(drawingRatio(painter)));
    painter.setPen(m_look.text.toColor());
    const int align = m_look.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    painter.drawText(textArea, align | Qt::AlignTop | Qt::TextWordWrap, text);
    painter.restore();
}

// The text is drawn as a paint would draw it, on a scratch image of the
// window's kind, so that its font and its letters are ready for the paint.
void Label::drawAhead(const QString& text, qreal devicePixelRatio) const {
    const QRectF area(QPointF(0, 0), box().size());
    QImage scratch((area.size() * devicePixelRatio).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    scratch.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&scratch);
    drawText(painter, area, text);
}

} // namespace wdx
