#pragma once

#include "pictures/rats/RatPose.h"
#include "toolkit/drawing/Rgb.h"

#include <array>
#include <optional>
#include <string_view>

namespace wdx {

// What a kind is made of. Most kinds are furry rats; a few only wear a rat's shape.
enum class RatBuild {
    Furry,      // fur over a rounded body
    Plated,     // the mechanical rat: angular plates, rods and joints
    Bones,      // the skeleton
    Silhouette, // a blurred shadow, no detail at all
    RocketCar,  // a rat at the wheel of a rocket car
    Blank,      // the phantom: nothing to see, so it cannot be told from the track
};

// The smaller rats are drawn at four fifths, standing on the same ground line.
enum class RatSize { Full, Small };

// Pieces some kinds wear over the shared rat. Each is drawn by its own small
// function in RatExtras.cpp.
enum class Extra {
    Glow,        // a pale yellow halo around the whole rat
    Crown,       // a small yellow crown between the ears
    Harness,     // yellow straps holding an air tank, in place of a saddle
    Goggles,     // flying goggles pushed up on the forehead
    Antenna,     // a stalk on the head with a green tip
    Mohawk,      // a purple crest along the skull
    BackSpikes,  // orange spikes along the back
    ArmourBands, // ringed armour over the body
    SteelSnout,  // a grey snout on a dark head
    Fang,        // two white fangs below the snout
    SlitEye,     // a big eye with a slit pupil under a heavy brow
    PlateSeams,  // seams and rivets between metal plates
    HipJoint,    // a round joint over the hip
    Mottles,     // blotches of darker and paler green
    BrownPatch,  // a stitched brown patch on the flank
    GlowingEye,  // a red light around the eye
};

// A set of extras, small enough to stand in a constexpr table.
class Extras {
public:
    constexpr Extras() = default;
    constexpr Extras(Extra extra) : m_bits(bit(extra)) {}

    constexpr bool has(Extra extra) const { return (m_bits & bit(extra)) != 0; }
    friend constexpr Extras operator|(Extras a, Extras b) { return Extras(a.m_bits | b.m_bits); }

private:
    constexpr explicit Extras(unsigned bits) : m_bits(bits) {}
    static constexpr unsigned bit(Extra extra) { return 1u << static_cast<unsigned>(extra); }

    unsigned m_bits = 0;
};

constexpr Extras operator|(Extra a, Extra b) { return Extras(a) | Extras(b); }

// One rat kind: the names of its two frames and how it looks.
struct RatLook {
    std::string_view firstFrame;
    std::string_view secondFrame;
    RatBuild build;
    RatSize size;
    Rgb body;
    std::optional<Rgb> saddle;
    Rgb ears; // the inside of the ears
    Rgb eyes;
    Rgb tail; // tail and paws
    // A pale line just inside the outline of every part, for the black kinds,
    // whose legs, body and tail would otherwise melt into one dark shape.
    std::optional<Rgb> rim;
    Extras extras;
    Gait gait = Gait::Gallop;
};

namespace looks {

using enum Extra;
using enum RatBuild;
using enum RatSize;
using enum Gait;

inline constexpr std::nullopt_t kNoSaddle = std::nullopt;
inline constexpr std::nullopt_t kNoRim = std::nullopt;

// Fur. Kinds whose names are close (the greys, the taupes) are pushed apart
// in lightness and warmth, so that they differ even without their saddles.
inline constexpr Rgb kGreyFur{126, 129, 138};
inline constexpr Rgb kDarkTaupeFur{88, 68, 54};
inline constexpr Rgb kLightTaupeFur{188, 166, 142};
inline constexpr Rgb kSlateBlackFur{46, 50, 60};
inline constexpr Rgb kWhiteFur{246, 245, 240};
inline constexpr Rgb kBrownGreyFur{122, 108, 98};
inline constexpr Rgb kDarkGreyFur{84, 84, 90};
inline constexpr Rgb kPaleGreyFur{224, 225, 230};
inline constexpr Rgb kBlueGreyFur{108, 124, 148};
inline constexpr Rgb kLightGreyFur{180, 180, 182};
inline constexpr Rgb kGreigeFur{172, 164, 148};
inline constexpr Rgb kCreamFur{242, 230, 196};
inline constexpr Rgb kTaupeFur{150, 128, 112};
inline constexpr Rgb kAlbinoFur{252, 249, 249};
inline constexpr Rgb kJetFur{24, 22, 27};
inline constexpr Rgb kIvoryBone{242, 236, 214};
inline constexpr Rgb kGoldenFur{246, 196, 36};
inline constexpr Rgb kBrightBlueFur{36, 108, 236};
inline constexpr Rgb kShadowGrey{70, 70, 76};
inline constexpr Rgb kArmourBlack{30, 30, 36};
inline constexpr Rgb kMonsterGreen{72, 200, 60};
inline constexpr Rgb kSteelGrey{150, 156, 162};
inline constexpr Rgb kZombieGreen{122, 150, 92};
inline constexpr Rgb kDriverGrey{140, 140, 146};

// Saddles.
inline constexpr Rgb kPurple{126, 58, 172};
inline constexpr Rgb kYellow{246, 204, 30};
inline constexpr Rgb kGreen{36, 146, 62};
inline constexpr Rgb kBlue{34, 86, 214};
inline constexpr Rgb kPlum{136, 44, 100};
inline constexpr Rgb kBlack{28, 28, 30};
inline constexpr Rgb kIndigo{72, 8, 132};
inline constexpr Rgb kRed{212, 30, 34};
inline constexpr Rgb kBrightGreen{40, 222, 50};
inline constexpr Rgb kSkyBlue{104, 182, 242};
inline constexpr Rgb kViolet{152, 92, 224};
inline constexpr Rgb kPink{246, 136, 180};
inline constexpr Rgb kOrange{244, 124, 20};
inline constexpr Rgb kSaddleGrey{138, 140, 144};
inline constexpr Rgb kCrownYellow{255, 214, 0};

// Ears, eyes and tails.
inline constexpr Rgb kEarPink{232, 164, 170};
inline constexpr Rgb kBrightPink{250, 128, 170};
inline constexpr Rgb kMonsterPurple{150, 60, 192};
inline constexpr Rgb kDarkEar{70, 60, 66};
inline constexpr Rgb kRottenPink{178, 128, 128};
inline constexpr Rgb kSteelEar{110, 114, 120};
inline constexpr Rgb kBlackEye{20, 16, 22};
inline constexpr Rgb kPaleEye{214, 230, 240};
inline constexpr Rgb kPinkEye{228, 54, 104};
inline constexpr Rgb kRedEye{255, 36, 24};
inline constexpr Rgb kMonsterEye{252, 222, 40};
inline constexpr Rgb kDeadEye{226, 224, 168};
inline constexpr Rgb kTailPink{222, 170, 166};
inline constexpr Rgb kDarkTail{62, 56, 60};

// Rim lights.
inline constexpr Rgb kMoonRim{112, 110, 132};
inline constexpr Rgb kSteelRim{128, 126, 142};

// The 27 kinds. The picture store and the running animation take the frame
// names from this table, so a frame is stored and animated under the very name
// it is drawn for.
// clang-format off
inline constexpr std::array<RatLook, 27> kRatLooks{{
    // first     second      build       size   body            saddle        ears            eyes         tail            rim        extras
    {"r1a",      "r1b",      Furry,      Full,  kGreyFur,       kPurple,      kEarPink,       kBlackEye,   kTailPink,      kNoRim,    {}},
    {"r2a",      "r2b",      Furry,      Full,  kDarkTaupeFur,  kYellow,      kEarPink,       kBlackEye,   kTailPink,      kNoRim,    {}},
    {"r3a",      "r3b",      Furry,      Full,  kLightTaupeFur, kGreen,       kEarPink,       kBlackEye,   kTailPink,      kNoRim,    {}},
    {"r4a",      "r4b",      Furry,      Full,  kSlateBlackFur, kBlue,        kEarPink,       kBlackEye,   kTailPink,      kNoRim,    {}},
    {"r5a",      "r5b",      Furry,      Full,  kWhiteFur,      kPlum,        kEarPink,       kBlackEye,   kTailPink,      kNoRim,    {}},
    {"r6a",      "r6b",      Furry,      Full,  kBrownGreyFur,  kBlack,       kEarPink,       kBlackEye,   kTailPink,      kNoRim,    {}},
    {"r7a",      "r7b",      Furry,      Full,  kDarkGreyFur,   kIndigo,      kEarPink,       kBlackEye,   kTailPink,      kNoRim,    {}},
    {"r8a",      "r8b",      Furry,      Full,  kPaleGreyFur,   kRed,         kEarPink,       kBlackEye,   kTailPink,      kNoRim,    {}},
    {"r9a",      "r9b",      Furry,      Full,  kBlueGreyFur,   kRed,         kEarPink,       kPaleEye,    kTailPink,      kNoRim,    {}},
    {"r10a",     "r10b",     Furry,      Full,  kLightGreyFur,  kBrightGreen, kEarPink,       kBlackEye,   kTailPink,      kNoRim,    {}},
    {"r11a",     "r11b",     Furry,      Full,  kLightTaupeFur, kSkyBlue,     kEarPink,       kBlackEye,   kTailPink,      kNoRim,    {}},
    {"m1a",      "m1b",      Furry,      Small, kGreigeFur,     kPurple,      kEarPink,       kBlackEye,   kTailPink,      kNoRim,    {}},
    {"m2a",      "m2b",      Furry,      Small, kCreamFur,      kViolet,      kEarPink,       kBlackEye,   kTailPink,      kNoRim,    {}},
    {"m3a",      "m3b",      Furry,      Small, kTaupeFur,      kRed,         kEarPink,       kBlackEye,   kTailPink,      kNoRim,    {}},
    {"albino1",  "albino2",  Furry,      Full,  kAlbinoFur,     kPink,        kBrightPink,    kPinkEye,    kBrightPink,    kNoRim,    {}},
    {"evil1",    "evil2",    Furry,      Full,  kJetFur,        kNoSaddle,    kDarkEar,       kRedEye,     kDarkTail,      kMoonRim,  GlowingEye},
    {"astro1",   "astro2",   Furry,      Full,  kDarkGreyFur,   kNoSaddle,    kEarPink,       kBlackEye,   kTailPink,      kNoRim,    Harness | Goggles | Antenna},
    {"x1",       "x2",       Bones,      Full,  kIvoryBone,     kNoSaddle,    kIvoryBone,     kBlackEye,   kIvoryBone,     kNoRim,    Mohawk},
    {"gold1",    "gold2",    Furry,      Full,  kGoldenFur,     kOrange,      kEarPink,       kBlackEye,   kTailPink,      kNoRim,    {}},
    {"phantom1", "phantom1", Blank,      Full,  kWhite,         kNoSaddle,    kWhite,         kWhite,      kWhite,         kNoRim,    {}},
    {"ganesh1",  "ganesh2",  Furry,      Full,  kBrightBlueFur, kYellow,      kEarPink,       kBlackEye,   kTailPink,      kNoRim,    Glow | Crown},
    {"shadow1",  "shadow2",  Silhouette, Full,  kShadowGrey,    kNoSaddle,    kShadowGrey,    kShadowGrey, kShadowGrey,    kNoRim,    {}},
    {"omega1a",  "omega1b",  Furry,      Full,  kArmourBlack,   kOrange,      kDarkEar,       kRedEye,     kDarkTail,      kSteelRim, BackSpikes | ArmourBands | SteelSnout | GlowingEye},
    {"monster1", "monster2", Furry,      Full,  kMonsterGreen,  kSaddleGrey,  kMonsterPurple, kMonsterEye, kMonsterPurple, kNoRim,    Fang | SlitEye},
    {"omega2a",  "omega2b",  Plated,     Full,  kSteelGrey,     kNoSaddle,    kSteelEar,      kRedEye,     kSteelGrey,     kNoRim,    PlateSeams | HipJoint | GlowingEye},
    {"corpse1",  "corpse2",  Furry,      Full,  kZombieGreen,   kNoSaddle,    kRottenPink,    kDeadEye,    kZombieGreen,   kNoRim,    Mottles | BrownPatch, Hunch},
    {"rocket1",  "rocket2",  RocketCar,  Full,  kDriverGrey,    kNoSaddle,    kEarPink,       kBlackEye,   kTailPink,      kNoRim,    {}},
}};
// clang-format on

} // namespace looks

using looks::kRatLooks;

} // namespace wdx
