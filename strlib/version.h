// The release this copy of strlib comes from.
#pragma once

#define STRLIB_VERSION_MAJOR 2
#define STRLIB_VERSION_MINOR 0
#define STRLIB_VERSION_PATCH 0
#define STRLIB_VERSION "2.0.0"
