// A quoted include found beside the file reaches the window layer below it.
#include "ui/Window.h"
#include <low/Low.h>
#include "high/High.h"
