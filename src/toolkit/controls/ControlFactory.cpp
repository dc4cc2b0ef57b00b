/*
 * Turns one row of a layout table into a live control: the row's kind picks the class, its flag
 * bits become that class's own style choices, and its hidden and disabled bits are applied last,
 * through the ordinary setters. The host may therefore be called about a control before
 * makeControl has returned it.
 */
#include "toolkit/controls/ControlFactory.h"

#include "toolkit/controls/Label.h"
#include "toolkit/controls/Line.h"
#include "toolkit/controls/Picture.h"
#include "toolkit/controls/Shape.h"

#include <stdexcept>
#include <string>

namespace wdx {
namespace {

bool has(const ControlSpec& spec, unsigned flag) { return (spec.flags & flag) != 0; }

std::unique_ptr<Control> makePicture(ControlHost& host, const ControlSpec& spec,
                                     const PictureResolver& pictures) {
    auto picture = std::make_unique<Picture>(
        host, std::string(spec.name), spec.depth, spec.left, spec.top, spec.width, spec.height,
        has(spec, look::Stretched) ? Picture::Fit::Stretched : Picture::Fit::Natural,
        has(spec, look::Border) ? Picture::Frame::Border : Picture::Frame::None);
    // A row without a picture name gives a control that holds no picture yet; a name the resolver
    // doesn't know ends the build with an exception, and the half-built control is freed.
    if (!spec.text.empty()) {
        const Artwork* artwork = pictures(spec.text);
        if (!artwork)
            throw std::invalid_argument("no picture is named " + std::string(spec.text));
        // Unless stretched, the control now takes the picture's size in place of the row's: 40
        // pixels wide with a border makes 42.
        picture->setPicture(artwork);
    }
    return picture;
}

std::unique_ptr<Control> makeLabel(ControlHost& host, const ControlSpec& spec) {
    const Label::Style style{
        .font = spec.font,
        .text = spec.colour,
        .back = spec.back,
        .ground = has(spec, look::Opaque) ? Label::Ground::Opaque : Label::Ground::Transparent,
        .align = has(spec, look::Centred) ? Label::Align::Centre : Label::Align::Left,
        .frame = has(spec, look::Border) ? Label::Frame::Border : Label::Frame::None,
    };
    return std::make_unique<Label>(host, std::string(spec.name), spec.depth, spec.left, spec.top, spec.width,
                                   spec.height, style, QString::fromUtf8(spec.text));
}

} // namespace

std::unique_ptr<Control> makeControl(ControlHost& host, const ControlSpec& spec,
                                     const PictureResolver& pictures) {
    std::unique_ptr<Control> control;
    // A new kind needs its own case here, since control is used right after the switch.
    switch (spec.kind) {
    case Kind::Picture:
        control = makePicture(host, spec, pictures);
        break;
    case Kind::Label:
        control = makeLabel(host, spec);
        break;
    case Kind::Shape:
        control = std::make_unique<Shape>(
            host, std::string(spec.name), spec.depth, spec.left, spec.top, spec.width, spec.height,
            spec.colour, has(spec, look::Rounded) ? Shape::Corners::Rounded : Shape::Corners::Square,
            has(spec, look::Borderless) ? Shape::Frame::None : Shape::Frame::Thick);
        break;
    case Kind::Line:
        // Both ends are passed, not a size, and may come in either order: left 300 and x2 100 give
        // a box at 100, 200 wide.
        control = std::make_unique<Line>(host, std::string(spec.name), spec.depth, spec.left, spec.top,
                                         spec.x2, spec.y2, spec.colour, spec.lineWidth,
                                         has(spec, look::Dotted) ? Line::Dash::Dotted : Line::Dash::Solid);
        break;
    }
    // Controls start out shown and enabled, so these two calls tell the host something just for
    // rows flagged otherwise.
    control->setVisible(!has(spec, look::Hidden));
    control->setEnabled(!has(spec, look::Disabled));
    return control;
}

} // namespace wdx
