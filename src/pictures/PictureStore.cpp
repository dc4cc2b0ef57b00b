#include "pictures/PictureStore.h"

#include "pictures/ButtonArt.h"
#include "pictures/RunningFrames.h"
#include "pictures/StoredNames.h"

#include <QString>

#include <memory>
#include <stdexcept>
#include <string>

namespace wdx {
namespace {

std::unique_ptr<Artwork> makePicture(const StoredName& entry) {
    const QString text = QString::fromUtf8(entry.text.data(), static_cast<qsizetype>(entry.text.size()));
    const Lighting lighting = entry.lit ? Lighting::Lit : Lighting::Dim;
    switch (entry.group) {
    case PictureGroup::BigButton:
        return std::make_unique<Artwork>(kBigButtonSize,
                                         [=](QPainter& p) { drawBigButton(p, text, lighting); });
    case PictureGroup::Chip:
        return std::make_unique<Artwork>(kChipSize, [=](QPainter& p) { drawChip(p, text, lighting); });
    case PictureGroup::PickButton:
        return std::make_unique<Artwork>(kPickButtonSize,
                                         [=](QPainter& p) { drawPickButton(p, text, lighting); });
    case PictureGroup::RunningFrame:
        break;
    }
    const std::string_view name = entry.name;
    return std::make_unique<Artwork>(kRunningFrameSize, [name](QPainter& p) { drawRunningFrame(p, name); });
}

} // namespace

const Artwork* findStoredPicture(std::string_view name) {
    static std::array<std::unique_ptr<Artwork>, kStoredNames.size()> pictures;
    for (std::size_t i = 0; i < kStoredNames.size(); ++i) {
        if (kStoredNames[i].name != name)
            continue;
        if (!pictures[i])
            pictures[i] = makePicture(kStoredNames[i]);
        return pictures[i].get();
    }
    return nullptr;
}

const Artwork& storedPicture(std::string_view name) {
    if (const Artwork* picture = findStoredPicture(name))
        return *picture;
    throw std::invalid_argument("no stored picture is named " + std::string(name));
}

} // namespace wdx
