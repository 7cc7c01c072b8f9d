#pragma once

namespace tolvam {

class frmMain;

// Names for the main window's controls that show no caption of their own, a Tab order that walks
// the four steps (sign in, get the transactions, choose the comment, leave the feedback; then the
// grid, Help and Exit) starting at "Login", and the keyboard's reach of the flat buttons: Enter or
// Space on the focused one, the focus frame, and a shortcut for each command.
void SetUpAccessibility(frmMain& window);

} // namespace tolvam
