// The message callback every layer reports through: the calculation, the
// tables and the checks send a refusal or warning text (" ERROR. ..." /
// " WARNING. ...") and the caller shows it (the message line, or standard
// error in the batch print).
#pragma once

#include <functional>

using MsgFn = std::function<void(const char*)>;
