/*
 * Turns a seed, a count and a clock into the simulated member's transactions. GenerateCatalog
 * first draws a set of ages in seconds, then walks that set and fills one Transaction per age,
 * joining partner and title from the word tables below and taking the item number and transaction
 * id from UniqueNumber. A single Rng runs through these steps, so the sequence of draws decides
 * the result: adding, dropping or reordering one draw changes what follows it for the same seed.
 */
#include "Catalog.h"

#include "Rng.h"

#include <algorithm>
#include <set>

namespace sitesim {
namespace {

const char* const kNameStarts[] = {"mary", "bob", "vintage", "k",  "the", "retro", "ace", "garage", "sunny",
                                   "j",    "old", "blue",    "mr", "tex", "pixie", "cal", "north",  "lucky"};
const char* const kNameEnds[] = {"jones", "finds", "collector", "trader", "deals", "o",    "sale",
                                 "attic", "books", "toys",      "smith",  "store", "gems", "barn"};
// "." and "_" are listed twice, so they hold two of the six slots each.
const char* const kNameSeparators[] = {".", "-", "_", "", "_", "."};

const char* const kTitleOpeners[] = {"Vintage", "Antique", "NEW",      "Rare",  "Lot of 3", "Signed",
                                     "Sealed",  "Estate",  "Handmade", "1950s", "Mint",     "L@@K"};
// Titles hold what sellers typed: punctuation and entities, never a raw "<", ">" or double quote.
const char* const kTitleSubjects[] = {
    "Pyrex &quot;Gooseberry&quot; 2-qt casserole dish",
    "Hot Wheels Redline cars (lot)",
    "Sterling silver ring, size 7",
    "Beatles 45 RPM &quot;Help!&quot; - Capitol",
    // Two literals in a row: the hex escape ends before " au".
    "Caf\xE9" // NOLINT(bugprone-suspicious-missing-comma)
    " au lait bowls, set of 4",
    "Star Wars figure &lt;MIB&gt;",
    "Nikon F2 35mm camera body",
    "Tiffany &amp; Co. key ring",
    "Lionel O-gauge caboose #6257",
    "Hummel figurine: Apple Tree Girl",
    "Levi's 501 jeans 34x32",
    "Pok&eacute;mon 1st edition cards",
    "Fiesta ware dinner plates; turquoise",
    "Zippo lighter / 1968 / unfired",
    "Singer 221 Featherweight sewing machine",
    "Madame Alexander 8&quot; doll",
    "Brass ship's clock * working *",
    "Cast-iron skillet #8 (Griswold?)",
};
const char* const kTitleClosers[] = {"",
                                     "",
                                     " w/ box",
                                     " (free shipping!)",
                                     " - NR",
                                     " !!WOW!!",
                                     " &amp; more",
                                     " ~ excellent",
                                     ", no reserve",
                                     " 100%"};

// Draws the parts in sequence, such as "mary", "." and "jones", and may append a number to give
// "mary.jones42". Partners are not made unique, so several transactions can share one.
std::string MakePartner(Rng& rng) {
    std::string id = rng.Pick(kNameStarts);
    id += rng.Pick(kNameSeparators);
    id += rng.Pick(kNameEnds);
    if (rng.Chance(40)) {
        id += std::to_string(rng.Below(100));
    }
    return id;
}

std::string MakeTitle(Rng& rng) {
    std::string title = rng.Pick(kTitleOpeners);
    title += ' ';
    title += rng.Pick(kTitleSubjects);
    title += rng.Pick(kTitleClosers);
    return title;
}

// Draws again whenever insert reports that the number is already in used. The loop ends only while
// used holds fewer numbers than the span offers, so span must stay well above the count wanted.
std::string UniqueNumber(Rng& rng, std::set<std::string>& used, std::uint64_t base, std::uint64_t span) {
    for (;;) {
        std::string number = std::to_string(base + rng.Below(span));
        if (used.insert(number).second) {
            return number;
        }
    }
}

} // namespace

std::string Transaction::EndTimeText() const {
    return namedDateForm ? FormatNamedEndTime(endTime) : FormatNumericEndTime(endTime);
}

// The window has 90 * 86400 = 7776000 seconds, so count must lie between 0 and that number: beyond
// it there are not enough distinct ages to end the first loop.
std::vector<Transaction> GenerateCatalog(std::uint64_t seed, int count, const CivilTime& clock) {
    Rng rng(seed);
    const std::int64_t now = ToSeconds(clock);
    const std::int64_t window = 90LL * 86400;

    std::set<std::int64_t> ages; // seconds before the clock; distinct, so the order is well defined
    // Tests the size of the set rather than counting draws, because a repeated age leaves the set
    // unchanged and must be drawn again.
    while (static_cast<int>(ages.size()) < count) {
        ages.insert(1 + static_cast<std::int64_t>(rng.Below(window)));
    }

    std::set<std::string> items, transactions;
    std::vector<Transaction> list;
    list.reserve(static_cast<std::size_t>(count));
    // The set sorts ages upwards, so walking it backwards takes the largest age, and with it the
    // earliest end time, first.
    for (auto age = ages.rbegin(); age != ages.rend(); ++age) {
        Transaction t;
        t.type = rng.Chance(75) ? "Seller" : "Buyer";
        t.partner = MakePartner(rng);
        t.title = MakeTitle(rng);
        t.item = UniqueNumber(rng, items, 2000000000ull, 1999999999ull);
        t.transactionId = UniqueNumber(rng, transactions, 100000000ull, 899999999ull);
        // An age of 1 under a clock of 2003-04-20 00:00:00 gives 2003-04-19 23:59:59.
        t.endTime = FromSeconds(now - *age);
        t.namedDateForm = rng.Chance(50);
        t.upperCaseLinks = rng.Chance(35);
        t.upperCaseFonts = rng.Chance(35);
        t.partnerScore = static_cast<int>(rng.Below(2500));
        list.push_back(std::move(t));
    }
    return list;
}

} // namespace sitesim
