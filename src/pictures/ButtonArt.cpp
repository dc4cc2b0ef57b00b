#include "pictures/ButtonArt.h"

#include "pictures/window/Lettering.h"
#include "toolkit/Rgb.h"

#include <QPainter>
#include <QPainterPath>

namespace wdx {
namespace {

// A button's look under one lighting: what fills it and how its words are lettered.
struct ButtonFace {
    Rgb field;
    Rgb trim; // the banknote's engraved border; unused on the framed buttons
    Lettering letters;
};

struct LitAndDim {
    ButtonFace lit;
    ButtonFace dim;

    constexpr const ButtonFace& operator[](Lighting lighting) const {
        return lighting == Lighting::Lit ? lit : dim;
    }
};

// The big buttons and the pick buttons share one shape: a black frame set in
// from the edge by a gold margin, so that the picture melts into the gold strip
// or band it stands on and only the frame shows where the button ends.
struct FramedShape {
    double margin;
    double frameWidth;
    double cornerRadius;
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

constexpr FramedShape kBigButtonShape{3, 4, 9};
constexpr LitAndDim kBigButtonFaces{
    {kGold, kGold, {Typeface::Arial, 18, FontStyle::BoldItalic, kWhite, 1.6, kBlack, 1.6, kBlack}},
    {kDarkOchre,
     kDarkOchre,
     {Typeface::Arial, 18, FontStyle::BoldItalic, kLightGrey, 0, kBlack, 1.2, kDimBrown}},
};

constexpr FramedShape kPickButtonShape{2, 2, 6};
constexpr LitAndDim kPickButtonFaces{
    {kGold, kGold, {Typeface::Arial, 14, FontStyle::BoldItalic, kWhite, 1.3, kBlack, 1.0, kBlack}},
    {kOchre, kOchre, {Typeface::Arial, 14, FontStyle::BoldItalic, kMidGrey, 0, kBlack, 1.0, kDimBrown}},
};

constexpr LitAndDim kChipFaces{
    {kNoteGreen,
     kNoteEngraving,
     {Typeface::Arial, 11, FontStyle::BoldItalic, kWhite, 0.9, kNoteInk, 0, kBlack}},
    {kDimNoteGreen,
     kDimNoteEngraving,
     {Typeface::Arial, 11, FontStyle::BoldItalic, kGrey, 0, kBlack, 0, kBlack}},
};

void drawFramedButton(QPainter& painter, QSize size, const FramedShape& shape, const ButtonFace& face,
                      const QString& text) {
    const QRectF area(QPointF(0, 0), size);
    painter.fillRect(area, kGold.toColor());

    const double frameMiddle = shape.margin + shape.frameWidth / 2;
    const QRectF frame = area.adjusted(frameMiddle, frameMiddle, -frameMiddle, -frameMiddle);
    painter.setPen(QPen(kBlack.toColor(), shape.frameWidth));
    painter.setBrush(face.field.toColor());
    painter.drawRoundedRect(frame, shape.cornerRadius, shape.cornerRadius);

    const double inside = frameMiddle + shape.frameWidth / 2;
    drawLettering(painter, area.adjusted(inside, inside, -inside, -inside), text, face.letters);
}

} // namespace

void drawBigButton(QPainter& painter, const QString& text, Lighting lighting) {
    drawFramedButton(painter, kBigButtonSize, kBigButtonShape, kBigButtonFaces[lighting], text);
}

void drawPickButton(QPainter& painter, const QString& text, Lighting lighting) {
    drawFramedButton(painter, kPickButtonSize, kPickButtonShape, kPickButtonFaces[lighting], text);
}

// A banknote: the chip control draws a black line over the picture's outer
// pixel, so the note's engraved border starts just inside it.
void drawChip(QPainter& painter, const QString& text, Lighting lighting) {
    const ButtonFace& face = kChipFaces[lighting];
    const QRectF area(QPointF(0, 0), kChipSize);
    painter.fillRect(area, face.field.toColor());
    painter.setPen(QPen(face.trim.toColor(), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(area.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    drawLettering(painter, area.adjusted(3, 3, -3, -3), text, face.letters);
}

} // namespace wdx
