// A stand-in for the harness that records every call instead of printing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace recording {

struct Call {
  std::string op;
  std::int32_t condition = 0;
  std::string first;
  std::string second;
  bool operator==(const Call&) const = default;
};

std::vector<Call>& calls();

}  // namespace recording
