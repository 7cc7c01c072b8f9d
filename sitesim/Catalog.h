#pragma once

#include "CivilTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sitesim {

// One transaction awaiting the member's feedback, as the site lists it. Texts are the page's own:
// titles may hold HTML entities and Windows-1252 bytes.
struct Transaction {
    std::string type;          // "Seller" or "Buyer": the partner's role
    std::string partner;       // the trading partner's user id
    std::string title;         // item title, HTML text
    std::string item;          // item number, digits
    std::string transactionId; // digits
    CivilTime endTime;
    bool namedDateForm = false; // "Apr-20-03 ..." instead of "4/20/2003 ..."
    bool upperCaseLinks = false;
    bool upperCaseFonts = false;
    int partnerScore = 0;

    std::string EndTimeText() const;
};

// The member's transactions for a seed: `count` of them, ending at distinct moments spread over the
// 90 days before `clock`, oldest first. Item numbers and transaction ids are unique.
std::vector<Transaction> GenerateCatalog(std::uint64_t seed, int count, const CivilTime& clock);

} // namespace sitesim
