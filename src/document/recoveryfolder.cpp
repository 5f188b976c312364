/*
 * Builds the names of this run's recovery file and its lock, recognizes recovery names in the
 * folder, and orders the files left by earlier runs for offering. A name joins a fixed prefix, a
 * UTC start stamp, a random part and a fixed suffix. The check looks only at the prefix, the
 * suffix and the absence of a slash, so names with other middles pass too.
 */
#include "document/recoveryfolder.h"

#include <algorithm>
#include <ctime>
#include <random>

namespace glintmark {

namespace {
constexpr std::string_view kPrefix = "logo-";
constexpr std::string_view kSuffix = ".recovery";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
} // namespace

std::string recovery_file_name(std::int64_t startSecondsUtc, std::string_view random)
{
    // gmtime_r converts in UTC whatever the local zone; the 15-character stamp fits the 32-byte
    // buffer.
    const std::time_t start = static_cast<std::time_t>(startSecondsUtc);
    std::tm utc{};
    ::gmtime_r(&start, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string name(kPrefix);
    name += stamp;
    name += '-';
    name += random;
    name += kSuffix;
    return name;
}

std::string recovery_random_part()
{
    std::random_device device;
    // Each of the eight characters is drawn uniformly from the 36 letters and digits through
    // random_device.
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string part;
    for (int i = 0; i < 8; ++i)
        part += kLetters[pick(device)];
    return part;
}

bool is_recovery_file_name(std::string_view name)
{
    // The name must be longer than prefix plus suffix, so at least one character lies between
    // them; "logo-.recovery" is refused. A slash refuses a name that reaches into a folder.
    return name.size() > kPrefix.size() + kSuffix.size() && name.starts_with(kPrefix)
           && name.ends_with(kSuffix) && name.find('/') == std::string_view::npos;
}

std::string recovery_lock_name(std::string_view recoveryName)
{
    return std::string(recoveryName) + ".lock";
}

std::vector<std::string> recovery_offer_order(std::vector<LeftRecoveryFile> files,
                                              std::string_view ownName)
{
    // This run's own file and foreign names go before sorting, so neither is offered.
    std::erase_if(files, [ownName](const LeftRecoveryFile &file) {
        return file.name == ownName || !is_recovery_file_name(file.name);
    });
    // Newest modification first; equal times fall back to the name, descending, so the order never
    // depends on the input order.
    std::sort(files.begin(), files.end(), [](const LeftRecoveryFile &a, const LeftRecoveryFile &b) {
        if (a.modifiedNs != b.modifiedNs)
            return a.modifiedNs > b.modifiedNs;
        return a.name > b.name;
    });
    std::vector<std::string> names;
    names.reserve(files.size());
    for (LeftRecoveryFile &file : files)
        names.push_back(std::move(file.name));
    return names;
}

} // namespace glintmark
