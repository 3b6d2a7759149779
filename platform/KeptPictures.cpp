/*
 * Counts forget requests; nothing is freed here, only the epoch changes.
 */
#include "platform/Graphics.hpp"

namespace {
std::uint64_t gKeptPicturesEpoch = 0;
}  // namespace

void ForgetKeptPictures() {
    ++gKeptPicturesEpoch;
}

std::uint64_t KeptPicturesEpoch() {
    return gKeptPicturesEpoch;
}
