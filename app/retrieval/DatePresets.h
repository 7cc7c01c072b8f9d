#pragma once

#include "core/UiText.h"

#include <QDate>
#include <QString>
#include <array>

namespace tolvam {

// The date filter's preset buttons, left to right; the Tag drives what a button writes.
struct DatePreset {
    UiText caption;
    const char* tag;
};
constexpr std::array<DatePreset, 4> kDatePresets = {{{TOLVAM_TEXT("Retrieval", "60 Days"), "60"},
                                                     {TOLVAM_TEXT("Retrieval", "30 Days"), "30"},
                                                     {TOLVAM_TEXT("Retrieval", "15 Days"), "15"},
                                                     {TOLVAM_TEXT("Retrieval", "All"), "All"}}};
constexpr const char* kDatePresetAllTag = "All";

// The threshold text a preset writes into the date box on the given day: empty for the tag "All"
// (exactly, case-sensitive); otherwise the date that many days back (the tag's leading digits, none
// meaning 0), written month without leading zero, two-digit day, four-digit year: "4/05/2003".
QString DatePresetText(const QString& tag, const QDate& today);

// What to tell the user about the date box before a retrieval: empty when the date reader reads its
// text, or when it is empty (no limit); otherwise the warning, quoting the text as typed.
QString UnreadableDateWarning(const QString& box);

} // namespace tolvam
