#include "pictures/ButtonArt.h"

#include "pictures/window/Lettering.h"
#include "toolkit/drawing/Rgb.h"

#include <QPainter>

namespace wdx {
namespace {

template <typename Face> struct LitAndDim {
    Face lit;
    Face dim;

    constexpr const Face& operator[](Lighting lighting) const {
        return lighting == Lighting::Lit ? lit : dim;
    }
};

// The big buttons and the pick buttons share one shape: a black frame set in
// from the edge by a gold margin, so that the picture melts into the gold band
// or strip it stands on and only the frame shows where the button ends.
struct FramedShape {
    double margin;
    double frameWidth;
    double cornerRadius;
};

struct FramedFace {
    Rgb field;
    Lettering letters;
};

// A chip is a banknote: paper, an engraved border and the amount.
struct NoteFace {
    Rgb paper;
    Rgb engraving;
    Lettering letters;
};

constexpr Rgb kDarkOchre{138, 92, 14};
constexpr Rgb kOchre{176, 122, 20};
constexpr Rgb kDimBrown{84, 54, 6};
constexpr Rgb kLightGrey{208, 208, 208};
constexpr Rgb kMidGrey{168, 168, 168};
constexpr Rgb kNoteGreen{38, 128, 56};
constexpr Rgb kNoteEngraving{150, 206, 150};
constexpr Rgb kNoteInk{12, 60, 24};
constexpr Rgb kDimNoteGreen{10, 30, 14};
constexpr Rgb kDimNoteEngraving{34, 62, 40};

// Lit letters are white with a black edge and shadow, the only way white reads
// on gold; dim ones are grey and sunk into their darker field by a brown shadow.
constexpr FramedShape kBigButtonShape{3, 4, 9};
constexpr LitAndDim<FramedFace> kBigButtonFaces{
    {kGold, {.pixelSize = 18, .edgeWidth = 1.6, .shadowOffset = 1.6}},
    {kDarkOchre, {.pixelSize = 18, .fill = kLightGrey, .shadowOffset = 1.2, .shadow = kDimBrown}},
};

constexpr FramedShape kPickButtonShape{2, 2, 6};
constexpr LitAndDim<FramedFace> kPickButtonFaces{
    {kGold, {.pixelSize = 14, .edgeWidth = 1.3, .shadowOffset = 1.0}},
    {kOchre, {.pixelSize = 14, .fill = kMidGrey, .shadowOffset = 1.0, .shadow = kDimBrown}},
};

constexpr LitAndDim<NoteFace> kChipFaces{
    {kNoteGreen, kNoteEngraving, {.pixelSize = 11, .edgeWidth = 0.9, .edge = kNoteInk}},
    {kDimNoteGreen, kDimNoteEngraving, {.pixelSize = 11, .fill = kGrey}},
};

void drawFramedButton(QPainter& painter, QSize size, const FramedShape& shape, const FramedFace& face,
                      const QString& text) {
    const QRectF area(QPointF(0, 0), size);
    painter.fillRect(area, kGold.toColor());

    const double frameMiddle = shape.margin + shape.frameWidth / 2;
    painter.setPen(QPen(kBlack.toColor(), shape.frameWidth));
    painter.setBrush(face.field.toColor());
    painter.drawRoundedRect(area.adjusted(frameMiddle, frameMiddle, -frameMiddle, -frameMiddle),
                            shape.cornerRadius, shape.cornerRadius);

    const double inside = shape.margin + shape.frameWidth;
    drawLettering(painter, area.adjusted(inside, inside, -inside, -inside), text, face.letters);
}

} // namespace

void drawBigButton(QPainter& painter, const QString& text, Lighting lighting) {
    drawFramedButton(painter, kBigButtonSize, kBigButtonShape, kBigButtonFaces[lighting], text);
}

void drawPickButton(QPainter& painter, const QString& text, Lighting lighting) {
    drawFramedButton(painter, kPickButtonSize, kPickButtonShape, kPickButtonFaces[lighting], text);
}

// The chip control draws a black line over the picture's outer pixel, so the
// engraved border starts just inside it.
void drawChip(QPainter& painter, const QString& text, Lighting lighting) {
    const NoteFace& face = kChipFaces[lighting];
    const QRectF area(QPointF(0, 0), kChipSize);
    painter.fillRect(area, face.paper.toColor());
    painter.setPen(QPen(face.engraving.toColor(), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(area.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    drawLettering(painter, area.adjusted(3, 3, -3, -3), text, face.letters);
}

} // namespace wdx
