#include "trace/calc_trace.h"
