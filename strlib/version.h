// The release this copy of strlib comes from.
#pragma once

#define STRLIB_VERSION_MAJOR 1
#define STRLIB_VERSION_MINOR 1
#define STRLIB_VERSION_PATCH 0
#define STRLIB_VERSION "1.1.0"
