#pragma once

#include "toolkit/controls/Control.h"
#include "toolkit/drawing/Fonts.h"
#include "toolkit/drawing/Rgb.h"

#include <QFont>
#include <QString>

#include <optional>

namespace wdx {

// A line of text in a box. Text starts at the top, aligned left or centred,
// wraps at spaces and is cut off at the box's bottom edge.
class Label final : public Control {
public:
    enum class Ground { Transparent, Opaque };
    enum class Align { Left, Centre };
    enum class Frame { None, Border };

    struct Style {
        FontSpec font;
        Rgb text;
        Rgb back;
        Ground ground;
        Align align;
        Frame frame;
    };

    Label(ControlHost& host, std::string name, int depth, int left, int top, int width, int height,
          const Style& style, QString text);

    const QString& text() const { return m_text; }
    const Style& style() const { return m_style; }
    // Writing the text runs the change handler at once, inside the write.
    void setText(const QString& text);

    bool takesClicks() const override { return true; }
    void paint(QPainter& painter, const QRectF& area) const override;
    bool drawsText() const override { return !m_text.isEmpty(); }
    // Readies the font and the letters of a text the label will show, so that
    // the paint that first shows it waits on neither.
    void drawAhead(const QString& text, qreal devicePixelRatio) const;

    std::function<void()> onChange;

private:
    const QFont& fontAt(qreal devicePixelRatio) const;
    void drawText(QPainter& painter, const QRectF& textArea, const QString& text) const;

    Style m_style;
    // Resolved on first paint: finding a face reads the machine's whole font
    // list, which need not hold up the window's first appearance.
    mutable std::optional<QFont> m_font;
    mutable std::optional<QFont> m_scaledFont;
    QString m_text;
};

} // namespace wdx
