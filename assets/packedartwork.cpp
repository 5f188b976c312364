/*
 * Looks up a packed picture by exact name with a binary search over the name-sorted table,
 * returning null when no entry's name matches.
 */
#include "packedartwork.h"

#include <algorithm>

namespace glintmark {

const PackedPicture *packed_picture(std::string_view name)
{
    const std::span<const PackedPicture> all = packed_artwork();
    const auto found = std::lower_bound(all.begin(), all.end(), name,
                                        [](const PackedPicture &p, std::string_view n) { return p.name < n; });
    return found != all.end() && found->name == name ? &*found : nullptr;
}

} // namespace glintmark
