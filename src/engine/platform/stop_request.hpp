#pragma once

namespace engine {

// A request from outside to stop the process (SIGTERM, SIGINT). The first signal only marks the
// request, so the running game ends its frame, saves and exits normally; a second one ends the
// process at once.
void InstallStopSignalHandlers();
bool StopRequested();

}  // namespace engine
