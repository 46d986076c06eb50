#pragma once
// Exact amounts live with the number helpers of the platform, so that layers beside the
// vouchers (the statement printers) add up amounts the same way.
#include "platform/ExactAmount.h"
