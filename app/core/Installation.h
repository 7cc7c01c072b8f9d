#pragma once

#include <QString>

namespace tolvam {

// The program as `cmake --install` lays it out: P/bin/tolvam, P/lib/tolvamere/libquivctl.so and its
// shared files in P/share/tolvamere. Such a copy never writes beside itself; it keeps its files in the
// user's data folder, seeded from the shared files.

// The shared files' folder of an installed program whose executable lies in exeFolder; empty for a
// program that is not installed (a build or a copied folder).
QString InstalledSharedFolder(const QString& exeFolder);

// Copies fileName from sharedFolder into dataFolder when dataFolder has no such file yet; a file the
// user already has is never replaced. Returns whether dataFolder now holds the file.
bool SeedDataFile(const QString& sharedFolder, const QString& dataFolder, const QString& fileName);

} // namespace tolvam
