#include "toolkit/controls/Label.h"

#include "toolkit/drawing/PixelGrid.h"

#include <QImage>
#include <QPainter>

namespace wdx {

Label::Label(ControlHost& host, std::string name, int depth, int left, int top, int width, int height,
             const Style& style, QString text)
    : Control(host, std::move(name), depth, left, top, width, height), m_style(style),
      m_text(std::move(text)) {}

void Label::setText(const QString& text) {
    if (text != m_text) {
        changeAndRepaint([&] { m_text = text; });
        tellHost(Change::Text);
    }
    if (onChange)
        onChange();
}

const QFont& Label::fontAt(qreal devicePixelRatio) const {
    if (devicePixelRatio == 1.0) {
        if (!m_font)
            m_font = fontFor(m_style.font);
        return *m_font;
    }
    if (!m_scaledFont)
        m_scaledFont = fontFor(m_style.font, devicePixelRatio);
    return *m_scaledFont;
}

void Label::paint(QPainter& painter, const QRectF& painted) const {
    const QRectF area = snapToDevicePixels(painter, box());
    if (m_style.ground == Ground::Opaque)
        painter.fillRect(area, m_style.back.toColor());
    const qreal frame = m_style.frame == Frame::Border ? snapWidth(painter, 1) : 0;
    if (!m_text.isEmpty())
        drawText(painter, area.adjusted(frame, frame, -frame, -frame), m_text);
    if (frame > 0)
        drawPixelFrame(painter, area, frame, Qt::black, painted);
}

// The text wraps at the width its box has in the layout, not at the width the
// box's edges come to on the device's pixels, which may fall a fraction of a
// pixel short: a text that just fits its box at 100 % keeps its lines at every
// zoom. Only the clip follows the device's pixels.
void Label::drawText(QPainter& painter, const QRectF& textArea, const QString& text) const {
    const qreal frame = m_style.frame == Frame::Border ? 2 : 0;
    QRectF wrapArea = textArea;
    wrapArea.setWidth(box().width() - frame);
    const bool centred = m_style.align == Align::Centre;
    if (centred)
        wrapArea.moveCenter(QPointF(textArea.center().x(), wrapArea.center().y()));
    painter.save();
    painter.setClipRect(textArea, Qt::IntersectClip);
    painter.setFont(fontAt(drawingRatio(painter)));
    painter.setPen(m_style.text.toColor());
    const int align = centred ? Qt::AlignHCenter : Qt::AlignLeft;
    painter.drawText(wrapArea, align | Qt::AlignTop | Qt::TextWordWrap, text);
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
