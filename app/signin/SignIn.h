#pragma once

namespace tolvam {

struct OperationContext;

// The sign-in ("Login"): asks for the user id and password, posts them to the site's sign-in page and
// waits for the answer; the site's cookies stay in the jar of the window's transport (Inet1) for the
// later requests. The site alone decides success, which the completion handling reports. Failures go
// to the error report for "cmdLogin".
void SignIn(OperationContext& op);

} // namespace tolvam
