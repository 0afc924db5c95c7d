#include "platform/timing_log.h"

Q_LOGGING_CATEGORY(lcTiming, "nudgel.timing", QtWarningMsg)
