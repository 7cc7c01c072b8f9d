#pragma once

namespace quivctl {

// Makes every HoverControl known to assistive technology as a push button named by its caption
// (or by the accessible name its window gave it), which "Press" clicks. Installed once, by the first
// button created; the library stays loaded from then on, so the factory never outlives its code.
void InstallAccessibleFactory();

} // namespace quivctl
