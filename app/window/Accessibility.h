#pragma once

namespace tolvam {

class frmMain;

// Names for the main window's controls that show no caption of their own, and a Tab order that
// walks the four steps: sign in, get the transactions, choose the comment, leave the feedback; then
// the grid, Help and Exit.
void SetUpAccessibility(frmMain& window);

} // namespace tolvam
