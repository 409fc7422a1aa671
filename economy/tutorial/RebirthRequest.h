#pragma once
// Asking the server for a rebirth ("start_rebirth"): the current stage is
// stored as the last rebirth stage (the base of the restart stage), then the
// save text goes with the medals asked, the medal-buff purchases and the
// highest minion reinforce and level. The reply grants the medals and runs
// the rebirth. A save that cannot be written shows message 63 and sends
// nothing.
namespace RebirthRequest {

// False when nothing was sent.
bool Send(int reward, bool isDouble);

// Shop counter 6: the medal-buff purchases.
int MedalBuffPurchases();

} // namespace RebirthRequest
