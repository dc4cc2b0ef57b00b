#include "windows/HelpExamples.h"

#include "pictures/PictureStore.h"
#include "table/Reseed.h"
#include "toolkit/time/Random.h"
#include "windows/HelpWindow.h"

#include <array>
#include <string_view>

namespace wdx {
namespace {

// Only lit pictures, so the example never looks like a button that cannot be
// pressed. The chips are not in the order of their amounts.
constexpr std::array<std::string_view, 5> kExampleChips{"buck1a", "buck10a", "buck5a", "buck100a", "buck50a"};
constexpr std::array<std::string_view, 4> kExamplePicks{"pr1a", "pr2a", "pr3a", "pr4a"};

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
