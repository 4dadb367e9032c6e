// Compiled by the layer tests with one library's include roots: it includes the header named by
// PROBE_HEADER, so it compiles exactly when that library may see that header.
#include PROBE_HEADER
