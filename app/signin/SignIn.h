#pragma once

#include "core/OperationEnd.h"

namespace tolvam {

struct OperationContext;

// The sign-in ("Login"): asks for the user id and password, posts them to the site's sign-in page and
// waits for the answer; the site's cookies stay in the jar of the window's transport (Inet1) for the
// later requests. The site alone decides success, which the completion handling reports. Failures go
// to the error report for "cmdLogin". Ends Completed when the site took the sign-in, NotSignedIn when it
// refused it, Failed when its post failed, StoppedByUser when the dialog was cancelled.
OperationEnd SignIn(OperationContext& op);

} // namespace tolvam
