#pragma once

#include <cstdint>

namespace pinwright {

// The index of the button last pressed in the message dialog: 0 "OK",
// 1 "キャンセル". Program-wide; starts at 0 and keeps its value between uses.
extern std::int16_t MsgResult;

} // namespace pinwright
