#include "pictures/rats/RatPose.h"

namespace wdx {
namespace {

// Paws land on a ground line near y = 40, so both poses stand on the same
// track; the gathered pose lifts the body to show the bound of the gallop.
constexpr std::array<RatPose, 3> kPoses{{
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
        .nearHind = {{33, 27}, {25, 31.5}, {13.5, 33.8}, {6.5, 36.4}},
        .farHind = {{36, 27}, {29.5, 33}, {19.5, 36.4}, {12.5, 39.4}},
        .tail = {{{24.5, 24}, {16, 17.5}, {11, 29}, {4, 23}}},
    },
    {
        .torsoCentre = {47.5, 21.5},
        .torsoRadii = {15.5, 9},
        .torsoTilt = 5,
        .haunchCentre = {36.5, 20},
        .haunchRadii = {9.5, 8.5},
        .chestCentre = {58, 25},
        .chestRadii = {7, 6.5},
        .headShift = {-2.5, 2},
        .headTilt = 7,
        .nearFore = {{58, 27}, {61.5, 32.5}, {56, 36.8}, {52, 39.2}},
        .farFore = {{55, 27}, {58, 33}, {52.5, 37.2}, {48.5, 39.8}},
        .nearHind = {{37, 23}, {45.5, 28.5}, {40.5, 34.5}, {46, 39.2}},
        .farHind = {{39.5, 23.5}, {47.5, 29.5}, {36.5, 35}, {41.5, 39.8}},
        .tail = {{{28, 18.5}, {18, 10}, {12, 24}, {4, 15.5}}},
    },
    // The hunch: gathered as in the gallop, the back arched higher, but every
    // leg kept under the body, the hind feet set down flat below the rump and
    // the head held up, so that no knee juts out beside the thigh.
    {
        .torsoCentre = {47, 21.2},
        .torsoRadii = {16.5, 9},
        .torsoTilt = 4,
        .haunchCentre = {35, 19.6},
        .haunchRadii = {9.5, 8.8},
        .chestCentre = {58.5, 24.6},
        .chestRadii = {7.2, 6.8},
        .headShift = {-1.5, 1.5},
        .headTilt = 5,
        .nearFore = {{58, 27}, {60, 32.5}, {56, 37}, {52.5, 39.3}},
        .farFore = {{55, 27}, {56.5, 33}, {52.5, 37.4}, {49, 39.8}},
        .nearHind = {{36, 24}, {40.5, 30}, {40, 35.6}, {45, 39.2}},
        .farHind = {{38.5, 24.5}, {37.5, 30.5}, {35.5, 35.8}, {40.5, 39.8}},
        .tail = {{{26.5, 18}, {17, 8}, {10, 21}, {3.5, 13}}},
    },
}};

} // namespace

const RatPose& ratPose(Stride stride, Gait gait) {
    if (stride == Stride::Stretched)
        return kPoses[0];
    return kPoses[gait == Gait::Gallop ? 1 : 2];
}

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
