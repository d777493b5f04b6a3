// A processor without a write call of ours: fortified overflows still stop
// on the trap, without the line that names them.
#include "strlib/write_error.h"

namespace strlib::detail {

void write_error(const char*, std::size_t) {}

}  // namespace strlib::detail
