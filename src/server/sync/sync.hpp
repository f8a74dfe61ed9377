#pragma once

// The saves compared and written: the server's copy of the save against the device's, the whole
// save that the progress methods send, and the answers' codes. It may use `client/` beside
// `player` and what lies below it.
