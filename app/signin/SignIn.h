#pragma once

namespace tolvam {

class frmMain;
class Transport;

// The sign-in ("Login"): asks for the user id and password, posts them to the site's sign-in page and
// waits for the answer; the site's cookies stay in the transport's jar for the later requests. The
// site alone decides success, which the completion handling reports. Failures go to the error report
// for "cmdLogin".
void SignIn(frmMain& main, Transport& inet);

} // namespace tolvam
