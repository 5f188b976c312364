#pragma once

// The names of the recovery files in the state folder and the order in which
// files left by earlier runs are offered.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glintmark {

// At one start at most this many left files are offered, newest first; the
// others wait for a later start.
inline constexpr std::size_t kMostOffered = 3;

// This run's own file: "logo-" + the run's start (UTC, yyyyMMdd-hhmmss) + "-"
// + a random part + ".recovery". Unlike a process number, which the next run
// in a container often has again, no other run has this name.
std::string recovery_file_name(std::int64_t startSecondsUtc, std::string_view random);
// The random part: eight letters and digits.
std::string recovery_random_part();

// Any recovery file a run writes, of this or an earlier version
// ("logo-" ... ".recovery"); a damaged file set aside has another end and
// is never offered.
bool is_recovery_file_name(std::string_view name);
// The lock file beside a recovery file.
std::string recovery_lock_name(std::string_view recoveryName);

struct LeftRecoveryFile {
    std::string name;
    std::int64_t modifiedNs = 0; // last written
};

// The names to consider offering, newest first (the same time: by name, the
// later first), without `ownName` and anything that is no recovery file.
std::vector<std::string> recovery_offer_order(std::vector<LeftRecoveryFile> files,
                                              std::string_view ownName);

} // namespace glintmark
