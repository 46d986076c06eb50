#pragma once
// The printing layer in one include: the printer interface and its two devices.
#include "platform/PrinterDevice.h"
#include "platform/QtPrinterDevice.h"
#include "platform/RecordingPrinter.h"
