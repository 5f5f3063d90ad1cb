// A source of a low folder that includes a header of a folder above it.
#include "ui/common/CommandHost.h"
#include "ui/shell/MainActions.h"
