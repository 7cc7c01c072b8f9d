/*
 * Holds the product's name and version numbers as compile-time constants.
 */
#pragma once

namespace tolvam {

constexpr const char* kProductName = "Tolvamere";
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 1;

} // namespace tolvam
