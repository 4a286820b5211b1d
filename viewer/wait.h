// The timed wait.
#pragma once

/// Waits for the seconds that /Wnn gave. Under /KEY a key ends the wait and sets the exit code.
void wait_seconds();
