/*
 * Turns the text of one fault option into an entry of the plan. Two bare words set flags; every
 * other form is a kind, a colon and a number, which PositiveNumber checks before the kind is
 * looked up. A rejected text leaves the plan unchanged.
 */
#include "Faults.h"

#include <cctype>

namespace sitesim {
namespace {

std::optional<std::uint64_t> PositiveNumber(const std::string& text) {
    // Eighteen digits at most, so the sum below stays under 10^18 and cannot overflow 64 bits.
    if (text.empty() || text.size() > 18) {
        return std::nullopt;
    }
    std::uint64_t n = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (n == 0) {
        return std::nullopt;
    }
    return n;
}

} // namespace

bool FaultPlan::Add(const std::string& fault) {
    if (fault == "split-not-valid") {
        splitNotValid = true;
        return true;
    }
    if (fault == "repeat-pages") {
        repeatPages = true;
        return true;
    }
    const std::size_t colon = fault.find(':');
    if (colon == std::string::npos) {
        return false;
    }
    const std::string kind = fault.substr(0, colon);
    const auto n = PositiveNumber(fault.substr(colon + 1));
    if (!n) {
        return false;
    }
    // A later value replaces an earlier one here, whereas the sets below collect theirs: "reset:3"
    // and "reset:7" leave both 3 and 7 in reset.
    if (kind == "session-ends") {
        sessionEndsAfter = *n;
        return true;
    }
    std::set<std::uint64_t>* target = kind == "status500"    ? &status500
                                      : kind == "reset"      ? &reset
                                      : kind == "hang"       ? &hang
                                      : kind == "huge"       ? &huge
                                      : kind == "signed-out" ? &signedOut
                                      : kind == "no-records" ? &noRecords
                                                             : nullptr;
    if (target == nullptr) {
        return false;
    }
    target->insert(*n);
    return true;
}

} // namespace sitesim
