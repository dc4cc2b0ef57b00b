/*
 * Finds pictures by name and builds each on its first request. A name leads through a hash index
 * to its row in kStoredNames, and the same row number picks the slot that owns the finished
 * Artwork. The Artwork holds a closure that calls the matching drawing function. Slots are filled
 * without a lock, so calls must not overlap between threads.
 */
#include "pictures/PictureStore.h"

#include "pictures/ButtonArt.h"
#include "pictures/RunningFrames.h"
#include "pictures/StoredNames.h"

#include <QString>

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace wdx {
namespace {

// The closures capture by value because they outlive this call. Running frames leave the switch to
// be built below it.
std::unique_ptr<Artwork> makePicture(const StoredName& entry) {
    const QString text = QString::fromUtf8(entry.text);
    const Lighting lighting = entry.lighting;
    switch (entry.group) {
    case PictureGroup::BigButton:
        return std::make_unique<Artwork>(
            kBigButtonSize, [=](QPainter& p) { drawBigButton(p, text, lighting); }, text);
    case PictureGroup::Chip:
        return std::make_unique<Artwork>(
            kChipSize, [=](QPainter& p) { drawChip(p, text, lighting); }, text);
    case PictureGroup::PickButton:
        return std::make_unique<Artwork>(
            kPickButtonSize, [=](QPainter& p) { drawPickButton(p, text, lighting); }, text);
    case PictureGroup::RunningFrame:
        break;
    }
    // Capturing the view is enough: the names in the constant table point to static storage.
    const std::string_view name = entry.name;
    return std::make_unique<Artwork>(
        kRunningFrameSize, [name](QPainter& p) { drawRunningFrame(p, name); }, QString(), Keeping::Quick);
}

} // namespace

// The running animation asks for its frames by name on every tick, so names
// are found through an index rather than a walk down the table.
const Artwork* findStoredPicture(std::string_view name) {
    static const std::unordered_map<std::string_view, std::size_t> index = [] {
        std::unordered_map<std::string_view, std::size_t> byName;
        // For a repeated name, emplace keeps the first row.
        for (std::size_t i = 0; i < kStoredNames.size(); ++i)
            byName.emplace(kStoredNames[i].name, i);
        return byName;
    }();
    // Each Artwork has its own allocation that is never replaced, so returned pointers stay valid
    // and can be compared.
    static std::array<std::unique_ptr<Artwork>, kStoredNames.size()> pictures;
    const auto found = index.find(name);
    if (found == index.end())
        return nullptr;
    std::unique_ptr<Artwork>& picture = pictures[found->second];
    if (!picture)
        picture = makePicture(kStoredNames[found->second]);
    return picture.get();
}

// A reference cannot say that nothing was found, so an unknown name throws here.
const Artwork& storedPicture(std::string_view name) {
    if (const Artwork* picture = findStoredPicture(name))
        return *picture;
    throw std::invalid_argument("no stored picture is named " + std::string(name));
}

} // namespace wdx
