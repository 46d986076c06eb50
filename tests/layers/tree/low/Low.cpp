// Includes that break the layering, one per line, for the layer check test.
#include <high/High.h>
#include "../high/High.h"
#include "Low.h"
#include "low/Low.h"
#include <QtWidgets/QWidget>
