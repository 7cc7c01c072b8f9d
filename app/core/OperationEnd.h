#pragma once

#include "core/Failure.h"

#include <optional>

namespace tolvam {

// How a long operation ended, as a value: what the window's counter and the command line's exit code
// and last line are made from, never a status text read back.
struct OperationEnd {
    enum class Kind {
        Completed,        // to the end: every page read, every row attempted, signed in
        ThresholdReached, // a retrieval reached a transaction later than the date box
        StoppedByUser,    // Stop or Esc
        StoppedBySignal,  // SIGINT or SIGTERM on the command line
        RepeatedPage,     // the site answered a page with the previous page's text (page: the first)
        PageLimit,        // the site still listed transactions after the most pages read (page: the last)
        NotSignedIn,      // the site's pages or answer said the user is not signed in (or refused it)
        Failed,           // a failed step ended it (failure)
    };
    OperationEnd() = default;
    OperationEnd(Kind endKind, int endPage = 0, std::optional<Failure> endFailure = std::nullopt) // NOLINT
        : kind(endKind), page(endPage), failure(std::move(endFailure)) {}

    Kind kind = Kind::Completed;
    int page = 0;
    std::optional<Failure> failure;

    // Whether the list is whole: every page up to the end was read.
    bool Whole() const { return kind == Kind::Completed || kind == Kind::ThresholdReached; }
    // Whether the site cut the list short: it would never let the retrieval end.
    bool CutShortBySite() const { return kind == Kind::RepeatedPage || kind == Kind::PageLimit; }
    bool Stopped() const { return kind == Kind::StoppedByUser || kind == Kind::StoppedBySignal; }
};

} // namespace tolvam
