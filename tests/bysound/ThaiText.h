// Thai in the tests is written as UTF-8 and searched as TIS-620.
#pragma once

#include "Tis620.h"

#include <string>
#include <string_view>

namespace korvo::bysound::test {

// TIS-620 of UTF-8 that holds only characters the table maps.
inline std::string tis(std::string_view utf8) { return tis620::fromUtf8(utf8).value(); }

// UTF-8 of TIS-620, for messages.
inline std::string utf8(std::string_view tis620) { return tis620::toUtf8(tis620); }

}   // namespace korvo::bysound::test
