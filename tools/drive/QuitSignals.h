#pragma once

namespace drive {

// SIGINT and SIGTERM ask the driver to quit as a closed window does: at the end of the frame under way, or at once
// while it waits for its next step, the game hears that it is closing and saves. A second such signal ends it there
// and then, for a game that does not get as far.
void CatchQuitSignals();

// The quit signal that came, or 0.
int CaughtQuitSignal();

}  // namespace drive
