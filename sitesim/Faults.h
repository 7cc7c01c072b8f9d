#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace sitesim {

// Faults to inject, from the --fault options. Request numbers count every request the simulator
// receives, the test hooks included, from 1; /_sim/reset starts the count again.
struct FaultPlan {
    std::set<std::uint64_t> status500; // answer 500 without acting on the request
    std::set<std::uint64_t> reset;     // act on the request, then close the connection mid-body
    std::set<std::uint64_t> hang;      // never answer, never act
    std::set<std::uint64_t> huge;      // act on the request, answer with a 50 MiB body
    std::set<std::uint64_t> signedOut; // handle the request as if it carried no session cookie
    std::set<std::uint64_t> noRecords; // a transactions page at this request lists no transaction
    // After this many accepted feedbacks the signed-in sessions end: every later feedback post in
    // them is answered 200 with a page saying the session is "not valid" (0: never).
    std::uint64_t sessionEndsAfter = 0;
    bool splitNotValid = false; // the rejected sign-in phrase straddles the 1024-byte boundary
    bool repeatPages = false;   // every transactions page number shows page 1

    // Adds one "--fault" value; false when it is not one of the known forms.
    bool Add(const std::string& fault);
};

// What happens to the body of an answer on the wire.
enum class Delivery { Normal, CutMidBody, Huge, Hang };

inline constexpr std::uint64_t kHugeBodyBytes = 50ull * 1024 * 1024;

} // namespace sitesim
