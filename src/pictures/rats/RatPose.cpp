#include "pictures/rats/RatPose.h"

namespace wdx {
namespace {

// Paws land on a ground line near y = 40, so both poses stand on the same
// track; the gathered pose lifts the body to show the bound of the gallop.
constexpr std::array<RatPose, 2> kPoses{{
    {
        .torsoCentre = {46, 24.5},
        .torsoRadii = {18, 8.2},
        .torsoTilt = -3,
        .haunchCentre = {32.5, 25},
        .haunchRadii = {9, 8},
        .chestCentre = {58.5, 24},
        .chestRadii = {7.5, 7},
        .headShift = {0, 0},
        .headTilt = 0,
        .nearFore = {{59, 26}, {64, 32.5}, {75.5, 37.2}, {79.5, 39.2}},
        .farFore = {{56, 26}, {60, 33}, {68.5, 37.8}, {72.5, 39.8}},
        .nearHind = {{33, 27}, {26, 32.5}, {16.5, 35.5}, {9.5, 38.5}},
        .farHind = {{36, 27}, {31, 33.5}, {23, 37.5}, {16.5, 40}},
        .tail = {{{24.5, 24}, {15, 19}, {10, 30}, {1.5, 25.5}}},
    },
    {
        .torsoCentre = {47.5, 22},
        .torsoRadii = {15.5, 9},
        .torsoTilt = 5,
        .haunchCentre = {36.5, 20.5},
        .haunchRadii = {9.5, 8.5},
        .chestCentre = {58, 25.5},
        .chestRadii = {7, 6.5},
        .headShift = {-2.5, 2.5},
        .headTilt = 7,
        .nearFore = {{57, 27.5}, {61.5, 33}, {58.5, 38}, {62, 39.6}},
        .farFore = {{54, 27.5}, {57.5, 33.5}, {54, 38}, {57.5, 39.8}},
        .nearHind = {{37, 23}, {46, 30}, {40.5, 36.5}, {48, 39.5}},
        .farHind = {{39.5, 23.5}, {49, 30.5}, {44.5, 37}, {51.5, 39.8}},
        .tail = {{{28, 18.5}, {18, 10}, {11, 24}, {2, 15}}},
    },
}};

} // namespace

const RatPose& ratPose(Stride stride) { return kPoses[stride == Stride::Stretched ? 0 : 1]; }

QTransform headSpace(const RatPose& pose) {
    QTransform transform;
    transform.translate(kNeckPivot.x() + pose.headShift.x(), kNeckPivot.y() + pose.headShift.y());
    transform.rotate(pose.headTilt);
    transform.translate(-kNeckPivot.x(), -kNeckPivot.y());
    return transform;
}

QTransform torsoSpace(const RatPose& pose) {
    QTransform transform;
    transform.translate(pose.torsoCentre.x(), pose.torsoCentre.y());
    transform.rotate(pose.torsoTilt);
    return transform;
}

} // namespace wdx
