#include "base/msg_result.h"

namespace pinwright {

std::int16_t MsgResult = 0;

} // namespace pinwright
