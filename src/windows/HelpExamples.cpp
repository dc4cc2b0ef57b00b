#include "windows/HelpExamples.h"

#include "pictures/ButtonPictures.h"
#include "pictures/PictureStore.h"
#include "table/Reseed.h"
#include "toolkit/time/Random.h"
#include "windows/HelpWindow.h"

#include <array>
#include <string_view>

namespace wdx {
namespace {

// Only lit pictures, so the example never looks like a button that cannot be
// pressed. The chips are not in the order of their amounts: $1, $10, $5, $100
// and $50.
constexpr std::array<std::string_view, 5> kExampleChips{kChipPictures[0].lit, kChipPictures[2].lit,
                                                        kChipPictures[1].lit, kChipPictures[4].lit,
                                                        kChipPictures[3].lit};
constexpr std::array<std::string_view, 4> kExamplePicks{kPickPictures[0].lit, kPickPictures[1].lit,
                                                        kPickPictures[2].lit, kPickPictures[3].lit};

template <std::size_t N>
const Artwork& drawnPicture(Random& random, const std::array<std::string_view, N>& names) {
    return storedPicture(names[static_cast<std::size_t>(random.draw(static_cast<int>(N)) - 1)]);
}

} // namespace

void help::Timer1_Timer(HelpWindow& help, Services& services) {
    reseedFromClock(services);
    const Artwork& chip = drawnPicture(services.random, kExampleChips);
    const Artwork& pick = drawnPicture(services.random, kExamplePicks);
    help.buck.setPicture(&chip);
    help.rat.setPicture(&pick);
}

} // namespace wdx
