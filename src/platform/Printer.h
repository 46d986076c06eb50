#pragma once
// The printing layer in one include: the printer interface and the recording device (the Qt device is platform/ui/QtPrinterDevice.h).
#include "platform/PrinterDevice.h"
#include "platform/RecordingPrinter.h"
